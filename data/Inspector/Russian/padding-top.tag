padding-top - Свойство CSS
==========================

Внутреннее поле сверху.

Синтаксис:
  padding-top: <length-percentage [0,infinity]>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-top: 10px; }
<p style="padding-top: 10px">Text</p>
