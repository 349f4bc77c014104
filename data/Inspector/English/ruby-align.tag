ruby-align - CSS property
=========================

Specifies how text is distributed within the various ruby boxes when their contents do not
exactly fill their respective boxes.

Syntax:
  ruby-align: start | center | space-between | space-around;

Values:
  auto - The user agent determines how the ruby contents are aligned. This is the initial value.
  center - The ruby content is centered within its box.
  distribute-letter - If the width of the ruby text is smaller than that of the base, then the
  ruby text contents are evenly distributed across the width of the base, with the first and
  last ruby text glyphs lining up with the corresponding first and last base glyphs. If the
  width of the ruby text is at least the width of the base, then the letters of the base are
  evenly distributed across the width of the ruby text.
  distribute-space - If the width of the ruby text is smaller than that of the base, then the
  ruby text contents are evenly distributed across the width of the base, with a certain amount
  of white space preceding the first and following the last character in the ruby text. That
  amount of white space is normally equal to half the amount of inter-character space of the
  ruby text.
  left - The ruby text content is aligned with the start edge of the base.
  line-edge - If the ruby text is not adjacent to a line edge, it is aligned as in 'auto'. If it
  is adjacent to a line edge, then it is still aligned as in auto, but the side of the ruby text
  that touches the end of the line is lined up with the corresponding edge of the base.
  right - The ruby text content is aligned with the end edge of the base.
  start - The ruby text content is aligned with the start edge of the base.
  space-between - The ruby content expands as defined for normal text justification (as defined
  by 'text-justify'),
  space-around - As for 'space-between' except that there exists an extra justification
  opportunities whose space is distributed half before and half after the ruby content.

Example:
p { ruby-align: auto; }
<p style="ruby-align: auto">Text</p>
