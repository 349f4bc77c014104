corner-start-end-shape - Свойство CSS
=====================================



Синтаксис:
  corner-start-end-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-start-end-shape: inherit; }
<p style="corner-start-end-shape: inherit">Text</p>
