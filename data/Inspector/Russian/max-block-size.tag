max-block-size - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Maximum size of an element in the
direction opposite that of the direction specified by 'writing-mode'.

Синтаксис:
  max-block-size: <'max-width'>;

Значения:
  none

Пример:
p { max-block-size: none; }
<p style="max-block-size: none">Text</p>
