flex-shrink - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Sets the flex shrink factor. Negative
numbers are invalid.

Синтаксис:
  flex-shrink: <number>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { flex-shrink: 1; }
<p style="flex-shrink: 1">Text</p>
