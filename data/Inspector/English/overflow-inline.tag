overflow-inline - CSS property
==============================

The overflow-inline CSS media feature can be used to test how the output device handles content
that overflows the initial containing block along the inline axis.

Syntax:
  overflow-inline: visible | hidden | clip | scroll | auto;

Values:
  visible
  hidden
  clip
  scroll
  auto

Example:
p { overflow-inline: visible; }
<p style="overflow-inline: visible">Text</p>
