padding-left - Свойство CSS
===========================

Внутреннее поле слева.

Синтаксис:
  padding-left: <length-percentage [0,infinity]>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-left: 10px; }
<p style="padding-left: 10px">Text</p>
