pointer-events - CSS property
=============================

Specifies under what circumstances a given element can be the target element for a pointer
event.

Syntax:
  pointer-events: auto | none | visiblePainted | visibleFill | visibleStroke | visible | painted | fill | stroke | all | inherit;

Values:
  all - The given element can be the target element for pointer events whenever the pointer is
  over either the interior or the perimeter of the element.
  fill - The given element can be the target element for pointer events whenever the pointer is
  over the interior of the element.
  none - The given element does not receive pointer events.
  painted - The given element can be the target element for pointer events when the pointer is
  over a "painted" area.
  stroke - The given element can be the target element for pointer events whenever the pointer
  is over the perimeter of the element.
  visible - The given element can be the target element for pointer events when the 'visibility'
  property is set to visible and the pointer is over either the interior or the perimeter of the
  element.
  visibleFill - The given element can be the target element for pointer events when the
  'visibility' property is set to visible and when the pointer is over the interior of the
  element.
  visiblePainted - The given element can be the target element for pointer events when the
  'visibility' property is set to visible and when the pointer is over a 'painted' area.
  visibleStroke - The given element can be the target element for pointer events when the
  'visibility' property is set to visible and when the pointer is over the perimeter of the
  element.

Example:
p { pointer-events: all; }
<p style="pointer-events: all">Text</p>
