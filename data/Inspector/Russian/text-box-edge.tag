text-box-edge - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The text-box-edge CSS property
specifies an amount of space to trim from a text element's block container.

Синтаксис:
  text-box-edge: auto | <text-edge>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-box-edge: inherit; }
<p style="text-box-edge: inherit">Text</p>
