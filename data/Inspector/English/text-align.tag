text-align - CSS property
=========================

Describes how inline contents of a block are horizontally aligned if the contents do not
completely fill the line box.

Syntax:
  text-align: start | end | left | right | center | justify | match-parent;

Values:
  center - The inline contents are centered within the line box.
  end - The inline contents are aligned to the end edge of the line box.
  justify - The text is justified according to the method specified by the 'text-justify'
  property.
  left - The inline contents are aligned to the left edge of the line box. In vertical text,
  'left' aligns to the edge of the line box that would be the start edge for left-to-right text.
  right - The inline contents are aligned to the right edge of the line box. In vertical text,
  'right' aligns to the edge of the line box that would be the end edge for left-to-right text.
  start - The inline contents are aligned to the start edge of the line box.

Example:
p { text-align: center; }
<p style="text-align: center">Text</p>
