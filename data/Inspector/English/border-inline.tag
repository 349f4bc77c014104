border-inline - CSS property
============================

The border-inline CSS property is a shorthand property for setting the individual logical inline
border property values in a single place in the style sheet.

Syntax:
  border-inline: <'border-block-start'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline: inherit; }
<p style="border-inline: inherit">Text</p>
