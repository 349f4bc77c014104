outline - CSS property
======================

Shorthand property for 'outline-style', 'outline-width', and 'outline-color'.

Syntax:
  outline: <'outline-width'> || <'outline-style'> || <'outline-color'>;

Values:
  auto - Permits the user agent to render a custom outline style, typically the default platform
  style.
  invert - Performs a color inversion on the pixels on the screen.

Example:
p { outline: auto; }
<p style="outline: auto">Text</p>
