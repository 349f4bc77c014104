border-bottom-left-radius - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Defines the radii of the bottom left
outer border edge.

Синтаксис:
  border-bottom-left-radius: <length-percentage [0,infinity]>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-bottom-left-radius: 10px; }
<p style="border-bottom-left-radius: 10px">Text</p>
