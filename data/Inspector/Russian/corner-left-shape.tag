corner-left-shape - Свойство CSS
================================



Синтаксис:
  corner-left-shape: <corner-shape-value>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { corner-left-shape: inherit; }
<p style="corner-left-shape: inherit">Text</p>
