corner-top-left-shape - Свойство CSS
====================================



Синтаксис:
  corner-top-left-shape: <corner-shape-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-top-left-shape: inherit; }
<p style="corner-top-left-shape: inherit">Text</p>
