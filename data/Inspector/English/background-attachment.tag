background-attachment - CSS property
====================================

Specifies whether the background images are fixed with regard to the viewport ('fixed') or
scroll along with the element ('scroll') or its contents ('local').

Syntax:
  background-attachment: <attachment>#;

Values:
  fixed - The background is fixed with regard to the viewport. In paged media where there is no
  viewport, a 'fixed' background is fixed with respect to the page box and therefore replicated
  on every page.
  local - The background is fixed with regard to the element's contents: if the element has a
  scrolling mechanism, the background scrolls with the element's contents.
  scroll - The background is fixed with regard to the element itself and does not scroll with
  its contents. (It is effectively attached to the element's border.)

Example:
p { background-attachment: fixed; }
<p style="background-attachment: fixed">Text</p>
