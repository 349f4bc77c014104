corner-bottom-shape - Свойство CSS
==================================



Синтаксис:
  corner-bottom-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-bottom-shape: inherit; }
<p style="corner-bottom-shape: inherit">Text</p>
