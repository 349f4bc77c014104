line-height - CSS property
==========================

Determines the block-progression dimension of the text content area of an inline box.

Syntax:
  line-height: normal | <number> | <length> | <percentage>;

Values:
  normal - Tells user agents to set the computed value to a 'reasonable' value based on the font
  size of the element.

Example:
p { line-height: 1.5; }
<p style="line-height: 1.5">Text</p>
