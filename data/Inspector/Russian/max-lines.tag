max-lines - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The max-lines property forces a break
after a set number of lines

Синтаксис:
  max-lines: none | <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { max-lines: 2; }
<p style="max-lines: 2">Text</p>
