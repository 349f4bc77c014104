border-top-left-radius - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Defines the radii of the top left outer
border edge.

Синтаксис:
  border-top-left-radius: <length-percentage [0,infinity]>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-top-left-radius: 10px; }
<p style="border-top-left-radius: 10px">Text</p>
