empty-cells - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: In the separated borders model, this
property controls the rendering of borders and backgrounds around cells that have no visible
content.

Синтаксис:
  empty-cells: show | hide;

Значения:
  hide
  show

Пример:
p { empty-cells: hide; }
<p style="empty-cells: hide">Text</p>
