fill-opacity - CSS property
===========================

Specifies the opacity of the painting operation used to paint the interior the current object.

Syntax:
  fill-opacity: <'opacity'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { fill-opacity: inherit; }
<p style="fill-opacity: inherit">Text</p>
