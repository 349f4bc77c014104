order - Свойство CSS
====================

Описание на русском языке не подготовлено. По-английски: Controls the order in which children of
a flex container appear within the flex container, by assigning them to ordinal groups.

Синтаксис:
  order: <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { order: 2; }
<p style="order: 2">Text</p>
