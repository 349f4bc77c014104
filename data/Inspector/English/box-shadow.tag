box-shadow - CSS property
=========================

Attaches one or more drop-shadows to the box. The property is a comma-separated list of shadows,
each specified by 2-4 length values, an optional color, and an optional 'inset' keyword. Omitted
lengths are 0; omitted colors are a user agent chosen color.

Syntax:
  box-shadow: none | <shadow>#;

Values:
  inset - Changes the drop shadow from an outer shadow (one that shadows the box onto the
  canvas, as if it were lifted above the canvas) to an inner shadow (one that shadows the canvas
  onto the box, as if the box were cut out of the canvas and shifted behind it).
  none - No shadow.

Example:
p { box-shadow: 2px 2px 4px gray; }
<p style="box-shadow: 2px 2px 4px gray">Text</p>
