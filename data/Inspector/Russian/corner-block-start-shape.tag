corner-block-start-shape - Свойство CSS
=======================================



Синтаксис:
  corner-block-start-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-block-start-shape: inherit; }
<p style="corner-block-start-shape: inherit">Text</p>
