corner-start-start-shape - Свойство CSS
=======================================



Синтаксис:
  corner-start-start-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-start-start-shape: inherit; }
<p style="corner-start-start-shape: inherit">Text</p>
