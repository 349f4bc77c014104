stroke-color - Свойство CSS
===========================



Синтаксис:
  stroke-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stroke-color: navy; }
<p style="stroke-color: navy">Text</p>
