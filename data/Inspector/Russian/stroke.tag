stroke - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Paints along the outline of the given
graphical element.

Синтаксис:
  stroke: <paint>;

Значения:
  url()
  none

Пример:
p { stroke: none; }
<p style="stroke: none">Text</p>
