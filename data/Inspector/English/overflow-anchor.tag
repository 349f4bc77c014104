overflow-anchor - CSS property
==============================

The overflow-anchor CSS property provides a way to opt out browser scroll anchoring behavior
which adjusts scroll position to minimize content shifts.

Syntax:
  overflow-anchor: auto | none;

Values:
  auto
  none

Example:
p { overflow-anchor: auto; }
<p style="overflow-anchor: auto">Text</p>
