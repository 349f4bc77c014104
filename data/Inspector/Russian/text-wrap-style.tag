text-wrap-style - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The text-wrap-style CSS property
controls how text inside an element is wrapped. The different values provide alternate ways of
wrapping the content of a block element. It can also be set, and reset, using the
{{CSSXRef("text-wrap")}} shorthand.

Синтаксис:
  text-wrap-style: auto | balance | stable | pretty;

Значения:
  auto
  balance
  stable
  pretty

Пример:
p { text-wrap-style: auto; }
<p style="text-wrap-style: auto">Text</p>
