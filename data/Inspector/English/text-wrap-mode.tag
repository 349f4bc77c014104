text-wrap-mode - CSS property
=============================

The text-wrap-mode CSS property controls whether the text inside an element is wrapped. The
different values provide alternate ways of wrapping the content of a block element. It can also
be set, and reset, using the {{CSSXRef("text-wrap")}} shorthand.

Syntax:
  text-wrap-mode: wrap | nowrap;

Values:
  wrap
  nowrap

Example:
p { text-wrap-mode: wrap; }
<p style="text-wrap-mode: wrap">Text</p>
