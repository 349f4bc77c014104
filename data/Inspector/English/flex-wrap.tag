flex-wrap - CSS property
========================

Controls whether the flex container is single-line or multi-line, and the direction of the
cross-axis, which determines the direction new lines are stacked in.

Syntax:
  flex-wrap: nowrap | wrap | wrap-reverse;

Values:
  nowrap - The flex container is single-line.
  wrap - The flexbox is multi-line.
  wrap-reverse - Same as 'wrap', except the cross-start and cross-end directions are swapped.

Example:
p { flex-wrap: nowrap; }
<p style="flex-wrap: nowrap">Text</p>
