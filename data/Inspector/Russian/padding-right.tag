padding-right - Свойство CSS
============================

Внутреннее поле справа.

Синтаксис:
  padding-right: <length-percentage [0,infinity]>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-right: 10px; }
<p style="padding-right: 10px">Text</p>
