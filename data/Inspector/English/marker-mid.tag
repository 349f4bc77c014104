marker-mid - CSS property
=========================

Specifies the marker that will be drawn at all vertices except the first and last.

Syntax:
  marker-mid: none | <url>;

Values:
  none - Indicates that no marker symbol will be drawn at the given vertex or vertices.
  url() - Indicates that the <marker> element referenced will be used.

Example:
p { marker-mid: none; }
<p style="marker-mid: none">Text</p>
