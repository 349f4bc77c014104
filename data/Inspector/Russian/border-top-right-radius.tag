border-top-right-radius - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Defines the radii of the top right
outer border edge.

Синтаксис:
  border-top-right-radius: <length-percentage [0,infinity]>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-top-right-radius: 10px; }
<p style="border-top-right-radius: 10px">Text</p>
