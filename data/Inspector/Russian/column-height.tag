column-height - Свойство CSS
============================



Синтаксис:
  column-height: auto | <length [0,infinity]>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { column-height: 10px; }
<p style="column-height: 10px">Text</p>
