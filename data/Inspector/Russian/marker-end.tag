marker-end - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Specifies the marker that will be drawn
at the last vertices of the given markable element.

Синтаксис:
  marker-end: none | <url>;

Значения:
  none
  url()

Пример:
p { marker-end: none; }
<p style="marker-end: none">Text</p>
