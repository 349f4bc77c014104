border-bottom-right-radius - Свойство CSS
=========================================

Описание на русском языке не подготовлено. По-английски: Defines the radii of the bottom right
outer border edge.

Синтаксис:
  border-bottom-right-radius: <length-percentage [0,infinity]>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-bottom-right-radius: 10px; }
<p style="border-bottom-right-radius: 10px">Text</p>
