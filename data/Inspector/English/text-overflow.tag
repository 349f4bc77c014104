text-overflow - CSS property
============================

Text can overflow for example when it is prevented from wrapping.

Syntax:
  text-overflow: [ clip | ellipsis | <string> ]{1,2};

Values:
  clip - Clip inline content that overflows. Characters may be only partially rendered.
  ellipsis - Render an ellipsis character (U+2026) to represent clipped inline content.

Example:
p { text-overflow: clip; }
<p style="text-overflow: clip">Text</p>
