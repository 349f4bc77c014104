object-view-box - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Defines a rectangle as a viewable area
(viewbox) within a replaced element, enabling the content of the replaced element to be zoomed
or panned.

Синтаксис:
  object-view-box: none | <basic-shape-rect>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { object-view-box: inherit; }
<p style="object-view-box: inherit">Text</p>
