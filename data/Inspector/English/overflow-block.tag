overflow-block - CSS property
=============================

The overflow-block CSS media feature can be used to test how the output device handles content
that overflows the initial containing block along the block axis.

Syntax:
  overflow-block: visible | hidden | clip | scroll | auto;

Values:
  visible
  hidden
  clip
  scroll
  auto

Example:
p { overflow-block: visible; }
<p style="overflow-block: visible">Text</p>
