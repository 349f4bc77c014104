padding-bottom - Свойство CSS
=============================

Внутреннее поле снизу.

Синтаксис:
  padding-bottom: <length-percentage [0,infinity]>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-bottom: 10px; }
<p style="padding-bottom: 10px">Text</p>
