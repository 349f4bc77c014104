background-color - Свойство CSS
===============================

Цвет фона элемента.

Синтаксис:
  background-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { background-color: navy; }
<p style="background-color: navy">Text</p>
