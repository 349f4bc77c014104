corner-shape - Свойство CSS
===========================



Синтаксис:
  corner-shape: <corner-shape-value>{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-shape: inherit; }
<p style="corner-shape: inherit">Text</p>
