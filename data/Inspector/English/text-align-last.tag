text-align-last - CSS property
==============================

Describes how the last line of a block or a line right before a forced line break is aligned
when 'text-align' is set to 'justify'.

Syntax:
  text-align-last: auto | start | end | left | right | center | justify;

Values:
  auto - Content on the affected line is aligned per 'text-align' unless 'text-align' is set to
  'justify', in which case it is 'start-aligned'.
  center - The inline contents are centered within the line box.
  justify - The text is justified according to the method specified by the 'text-justify'
  property.
  left - The inline contents are aligned to the left edge of the line box. In vertical text,
  'left' aligns to the edge of the line box that would be the start edge for left-to-right text.
  right - The inline contents are aligned to the right edge of the line box. In vertical text,
  'right' aligns to the edge of the line box that would be the end edge for left-to-right text.

Example:
p { text-align-last: auto; }
<p style="text-align-last: auto">Text</p>
