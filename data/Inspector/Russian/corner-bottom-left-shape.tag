corner-bottom-left-shape - Свойство CSS
=======================================



Синтаксис:
  corner-bottom-left-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-bottom-left-shape: inherit; }
<p style="corner-bottom-left-shape: inherit">Text</p>
