translate - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The translate CSS property allows you
to specify translation transforms individually and independently of the transform property. This
maps better to typical user interface usage, and saves having to remember the exact order of
transform functions to specify in the transform value.

Синтаксис:
  translate: none | <length-percentage> [ <length-percentage> <length>? ]?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { translate: 10px; }
<p style="translate: 10px">Text</p>
