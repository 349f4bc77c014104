corner-block-end-shape - Свойство CSS
=====================================



Синтаксис:
  corner-block-end-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-block-end-shape: inherit; }
<p style="corner-block-end-shape: inherit">Text</p>
