position-area - CSS property
============================

The position-area CSS property enables an anchor-positioned element to be positioned relative to
the edges of its associated anchor element by placing the positioned element on one or more
tiles of an implicit 3x3 grid, where the anchoring element is the center cell.

Syntax:
  position-area: none | <position-area>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { position-area: inherit; }
<p style="position-area: inherit">Text</p>
