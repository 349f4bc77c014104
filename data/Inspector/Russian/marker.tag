marker - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Specifies the marker symbol that shall
be used for all points on the sets the value for all vertices on the given 'path' element or
basic shape.

Синтаксис:
  marker: none | <url>;

Значения:
  none
  url()

Пример:
p { marker: none; }
<p style="marker: none">Text</p>
