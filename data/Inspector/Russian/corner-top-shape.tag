corner-top-shape - Свойство CSS
===============================



Синтаксис:
  corner-top-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-top-shape: inherit; }
<p style="corner-top-shape: inherit">Text</p>
