reading-order - Свойство CSS
============================



Синтаксис:
  reading-order: <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { reading-order: 2; }
<p style="reading-order: 2">Text</p>
