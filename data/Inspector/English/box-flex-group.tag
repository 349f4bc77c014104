box-flex-group - CSS property
=============================

The box-flex-group CSS property assigns the flexbox's child elements to a flex group.

Syntax:
  box-flex-group: <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { box-flex-group: 2; }
<p style="box-flex-group: 2">Text</p>
