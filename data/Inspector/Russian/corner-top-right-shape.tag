corner-top-right-shape - Свойство CSS
=====================================



Синтаксис:
  corner-top-right-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-top-right-shape: inherit; }
<p style="corner-top-right-shape: inherit">Text</p>
