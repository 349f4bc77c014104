resize - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Specifies whether or not an element is
resizable by the user, and if so, along which axis/axes.

Синтаксис:
  resize: none | both | horizontal | vertical | block | inline;

Значения:
  both
  horizontal
  none
  vertical

Пример:
p { resize: both; }
<p style="resize: both">Text</p>
