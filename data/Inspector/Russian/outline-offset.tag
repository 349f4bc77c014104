outline-offset - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Offset the outline and draw it beyond
the border edge.

Синтаксис:
  outline-offset: <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { outline-offset: 10px; }
<p style="outline-offset: 10px">Text</p>
