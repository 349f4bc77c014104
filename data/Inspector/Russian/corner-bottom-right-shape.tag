corner-bottom-right-shape - Свойство CSS
========================================



Синтаксис:
  corner-bottom-right-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-bottom-right-shape: inherit; }
<p style="corner-bottom-right-shape: inherit">Text</p>
