max-inline-size - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Maximum size of an element in the
direction specified by 'writing-mode'.

Синтаксис:
  max-inline-size: <'max-width'>;

Значения:
  none

Пример:
p { max-inline-size: none; }
<p style="max-inline-size: none">Text</p>
