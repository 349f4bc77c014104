stroke-width - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Specifies the width of the stroke on
the current object.

Синтаксис:
  stroke-width: <length-percentage> | <number>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stroke-width: 10px; }
<p style="stroke-width: 10px">Text</p>
