object-view-box - CSS property
==============================

Defines a rectangle as a viewable area (viewbox) within a replaced element, enabling the content
of the replaced element to be zoomed or panned.

Syntax:
  object-view-box: none | <basic-shape-rect>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { object-view-box: inherit; }
<p style="object-view-box: inherit">Text</p>
