corner-inline-start-shape - Свойство CSS
========================================



Синтаксис:
  corner-inline-start-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-inline-start-shape: inherit; }
<p style="corner-inline-start-shape: inherit">Text</p>
