background-origin - CSS property
================================

For elements rendered as a single box, specifies the background positioning area. For elements
rendered as multiple boxes (e.g., inline boxes on several lines, boxes on several pages)
specifies which boxes 'box-decoration-break' operates on to determine the background positioning
area(s).

Syntax:
  background-origin: <visual-box>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { background-origin: inherit; }
<p style="background-origin: inherit">Text</p>
