corner-end-end-shape - Свойство CSS
===================================



Синтаксис:
  corner-end-end-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-end-end-shape: inherit; }
<p style="corner-end-end-shape: inherit">Text</p>
