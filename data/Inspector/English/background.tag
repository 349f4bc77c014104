background - CSS property
=========================

Shorthand property for setting most background properties at the same place in the style sheet.

Syntax:
  background: <bg-layer>#? , <final-bg-layer>;

Values:
  fixed - The background is fixed with regard to the viewport. In paged media where there is no
  viewport, a 'fixed' background is fixed with respect to the page box and therefore replicated
  on every page.
  local - The background is fixed with regard to the element's contents: if the element has a
  scrolling mechanism, the background scrolls with the element's contents.
  none - A value of 'none' counts as an image layer but draws nothing.
  scroll - The background is fixed with regard to the element itself and does not scroll with
  its contents. (It is effectively attached to the element's border.)

Example:
p { background: #ffffcc; }
<p style="background: #ffffcc">Text</p>
