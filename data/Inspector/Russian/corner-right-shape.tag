corner-right-shape - Свойство CSS
=================================



Синтаксис:
  corner-right-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-right-shape: inherit; }
<p style="corner-right-shape: inherit">Text</p>
