rotate - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: The rotate CSS property allows you to
specify rotation transforms individually and independently of the transform property. This maps
better to typical user interface usage, and saves having to remember the exact order of
transform functions to specify in the transform value.

Синтаксис:
  rotate: none | <angle> | [ x | y | z | <number>{3} ] && <angle>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { rotate: 45deg; }
<p style="rotate: 45deg">Text</p>
