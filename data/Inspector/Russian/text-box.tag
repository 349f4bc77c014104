text-box - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: The text-box CSS property is a
shorthand that corresponds to the text-box-trim and text-box-edge properties, which together
specify the amount of space to trim from the block-start edge and block-end edge of a text
element's block container.

Синтаксис:
  text-box: normal | <'text-box-trim'> || <'text-box-edge'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-box: inherit; }
<p style="text-box: inherit">Text</p>
