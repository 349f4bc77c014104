border-block - CSS property
===========================

The border-block CSS property is a shorthand property for setting the individual logical block
border property values in a single place in the style sheet.

Syntax:
  border-block: <'border-block-start'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block: inherit; }
<p style="border-block: inherit">Text</p>
