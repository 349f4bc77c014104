box-ordinal-group - CSS property
================================

The box-ordinal-group CSS property assigns the flexbox's child elements to an ordinal group.

Syntax:
  box-ordinal-group: <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { box-ordinal-group: 2; }
<p style="box-ordinal-group: 2">Text</p>
