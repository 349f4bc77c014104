will-change - CSS property
==========================

Provides a rendering hint to the user agent, stating what kinds of changes the author expects to
perform on the element.

Syntax:
  will-change: auto | <animateable-feature>#;

Values:
  auto - Expresses no particular intent.
  contents - Indicates that the author expects to animate or change something about the
  element's contents in the near future.
  scroll-position - Indicates that the author expects to animate or change the scroll position
  of the element in the near future.

Example:
p { will-change: auto; }
<p style="will-change: auto">Text</p>
