column-count - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Describes the optimal number of columns
into which the content of the element will be flowed.

Синтаксис:
  column-count: <integer> | auto;

Значения:
  auto

Пример:
p { column-count: auto; }
<p style="column-count: auto">Text</p>
