flex-grow - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Sets the flex grow factor. Negative
numbers are invalid.

Синтаксис:
  flex-grow: <number>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { flex-grow: 1; }
<p style="flex-grow: 1">Text</p>
