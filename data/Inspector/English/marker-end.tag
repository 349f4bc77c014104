marker-end - CSS property
=========================

Specifies the marker that will be drawn at the last vertices of the given markable element.

Syntax:
  marker-end: none | <url>;

Values:
  none - Indicates that no marker symbol will be drawn at the given vertex or vertices.
  url() - Indicates that the <marker> element referenced will be used.

Example:
p { marker-end: none; }
<p style="marker-end: none">Text</p>
