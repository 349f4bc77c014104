text-wrap - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The text-wrap CSS property controls how
text inside an element is wrapped.

Синтаксис:
  text-wrap: <'text-wrap-mode'> || <'text-wrap-style'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-wrap: inherit; }
<p style="text-wrap: inherit">Text</p>
