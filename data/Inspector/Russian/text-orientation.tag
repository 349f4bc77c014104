text-orientation - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Specifies the orientation of text
within a line.

Синтаксис:
  text-orientation: mixed | upright | sideways;

Значения:
  sideways
  sideways-right
  upright

Пример:
p { text-orientation: sideways; }
<p style="text-orientation: sideways">Text</p>
