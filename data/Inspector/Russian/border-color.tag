border-color - Свойство CSS
===========================

Цвет рамки.

Синтаксис:
  border-color: <color>{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-color: navy; }
<p style="border-color: navy">Text</p>
