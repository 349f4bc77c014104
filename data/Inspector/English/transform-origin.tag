transform-origin - CSS property
===============================

Establishes the origin of transformation for an element.

Syntax:
  transform-origin: [ <length-percentage> | left | center | right | top | bottom ] | [ [ <length-percentage> | left | center | right ] && [ <length-percentage> | top | center | bottom ] ] <length>?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { transform-origin: 10px; }
<p style="transform-origin: 10px">Text</p>
