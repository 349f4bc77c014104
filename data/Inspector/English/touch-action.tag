touch-action - CSS property
===========================

Determines whether touch input may trigger default behavior supplied by user agent.

Syntax:
  touch-action: auto | none | [ [ pan-x | pan-left | pan-right ] || [ pan-y | pan-up | pan-down ] || pinch-zoom ] | manipulation;

Values:
  auto - The user agent may determine any permitted touch behaviors for touches that begin on
  the element.
  cross-slide-x
  cross-slide-y
  double-tap-zoom
  manipulation - The user agent may consider touches that begin on the element only for the
  purposes of scrolling and continuous zooming.
  none - Touches that begin on the element must not trigger default touch behaviors.
  pan-x - The user agent may consider touches that begin on the element only for the purposes of
  horizontally scrolling the element's nearest ancestor with horizontally scrollable content.
  pan-y - The user agent may consider touches that begin on the element only for the purposes of
  vertically scrolling the element's nearest ancestor with vertically scrollable content.
  pinch-zoom

Example:
p { touch-action: auto; }
<p style="touch-action: auto">Text</p>
