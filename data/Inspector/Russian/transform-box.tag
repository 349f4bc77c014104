transform-box - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The transform-box CSS property defines
the layout box to which the transform and transform-origin properties relate.

Синтаксис:
  transform-box: content-box | border-box | fill-box | stroke-box | view-box;

Значения:
  content-box
  border-box
  fill-box
  stroke-box
  view-box

Пример:
p { transform-box: content-box; }
<p style="transform-box: content-box">Text</p>
