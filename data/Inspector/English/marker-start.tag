marker-start - CSS property
===========================

Specifies the marker that will be drawn at the first vertices of the given markable element.

Syntax:
  marker-start: none | <url>;

Values:
  none - Indicates that no marker symbol will be drawn at the given vertex or vertices.
  url() - Indicates that the <marker> element referenced will be used.

Example:
p { marker-start: none; }
<p style="marker-start: none">Text</p>
