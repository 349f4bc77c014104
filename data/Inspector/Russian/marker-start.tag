marker-start - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Specifies the marker that will be drawn
at the first vertices of the given markable element.

Синтаксис:
  marker-start: none | <url>;

Значения:
  none
  url()

Пример:
p { marker-start: none; }
<p style="marker-start: none">Text</p>
