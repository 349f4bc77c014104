marker - CSS property
=====================

Specifies the marker symbol that shall be used for all points on the sets the value for all
vertices on the given 'path' element or basic shape.

Syntax:
  marker: none | <url>;

Values:
  none - Indicates that no marker symbol will be drawn at the given vertex or vertices.
  url() - Indicates that the <marker> element referenced will be used.

Example:
p { marker: none; }
<p style="marker: none">Text</p>
