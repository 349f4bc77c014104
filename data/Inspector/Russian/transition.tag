transition - Свойство CSS
=========================

Сокращённая запись плавного перехода между значениями свойств.

Синтаксис:
  transition: <single-transition>#;

Значения:
  all
  none

Пример:
p { transition: color 0.5s; }
<p style="transition: color 0.5s">Text</p>
