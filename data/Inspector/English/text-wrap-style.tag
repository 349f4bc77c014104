text-wrap-style - CSS property
==============================

The text-wrap-style CSS property controls how text inside an element is wrapped. The different
values provide alternate ways of wrapping the content of a block element. It can also be set,
and reset, using the {{CSSXRef("text-wrap")}} shorthand.

Syntax:
  text-wrap-style: auto | balance | stable | pretty;

Values:
  auto
  balance
  stable
  pretty

Example:
p { text-wrap-style: auto; }
<p style="text-wrap-style: auto">Text</p>
