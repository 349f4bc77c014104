text-box-trim - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The text-box-trim CSS property
specifies which of the over and under edges of text content to trim from a text element's block
container.

Синтаксис:
  text-box-trim: none | trim-start | trim-end | trim-both;

Значения:
  none
  trim-start
  trim-end
  trim-both

Пример:
p { text-box-trim: none; }
<p style="text-box-trim: none">Text</p>
