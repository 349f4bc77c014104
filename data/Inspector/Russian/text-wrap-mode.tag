text-wrap-mode - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The text-wrap-mode CSS property
controls whether the text inside an element is wrapped. The different values provide alternate
ways of wrapping the content of a block element. It can also be set, and reset, using the
{{CSSXRef("text-wrap")}} shorthand.

Синтаксис:
  text-wrap-mode: wrap | nowrap;

Значения:
  wrap
  nowrap

Пример:
p { text-wrap-mode: wrap; }
<p style="text-wrap-mode: wrap">Text</p>
