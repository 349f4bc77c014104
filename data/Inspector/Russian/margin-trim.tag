margin-trim - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: The margin-trim property allows the
container to trim the margins of its children where they adjoin the container’s edges.

Синтаксис:
  margin-trim: none | in-flow | all;

Значения:
  none
  in-flow
  all

Пример:
p { margin-trim: none; }
<p style="margin-trim: none">Text</p>
