corner-inline-end-shape - Свойство CSS
======================================



Синтаксис:
  corner-inline-end-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-inline-end-shape: inherit; }
<p style="corner-inline-end-shape: inherit">Text</p>
