border-radius - Свойство CSS
============================

Радиус скругления углов рамки.

Синтаксис:
  border-radius: <length-percentage [0,infinity]>{1,4} [ / <length-percentage [0,infinity]>{1,4} ]?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-radius: 10px; }
<p style="border-radius: 10px">Text</p>
