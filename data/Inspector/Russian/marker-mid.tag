marker-mid - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Specifies the marker that will be drawn
at all vertices except the first and last.

Синтаксис:
  marker-mid: none | <url>;

Значения:
  none
  url()

Пример:
p { marker-mid: none; }
<p style="marker-mid: none">Text</p>
