column-width - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Describes the width of columns in
multicol elements.

Синтаксис:
  column-width: auto | <length [0,infinity]>;

Значения:
  auto

Пример:
p { column-width: auto; }
<p style="column-width: auto">Text</p>
