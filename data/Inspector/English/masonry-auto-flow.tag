masonry-auto-flow - CSS property
================================

The masonry-auto-flow CSS property modifies how items are placed when using masonry in CSS Grid
Layout.

Syntax:
  masonry-auto-flow: [ pack | next ] || [ definite-first | ordered ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { masonry-auto-flow: inherit; }
<p style="masonry-auto-flow: inherit">Text</p>
