object-position - CSS property
==============================

Determines the alignment of the replaced element inside its box.

Syntax:
  object-position: <position>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { object-position: inherit; }
<p style="object-position: inherit">Text</p>
