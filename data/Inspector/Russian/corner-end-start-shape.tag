corner-end-start-shape - Свойство CSS
=====================================



Синтаксис:
  corner-end-start-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-end-start-shape: inherit; }
<p style="corner-end-start-shape: inherit">Text</p>
