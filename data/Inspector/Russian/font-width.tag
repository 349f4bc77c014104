font-width - Свойство CSS
=========================



Синтаксис:
  font-width: normal | <percentage [0,infinity]> | ultra-condensed | extra-condensed | condensed | semi-condensed | semi-expanded | expanded | extra-expanded | ultra-expanded;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { font-width: 50%; }
<p style="font-width: 50%">Text</p>
