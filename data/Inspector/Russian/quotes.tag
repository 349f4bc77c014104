quotes - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Specifies quotation marks for any
number of embedded quotations.

Синтаксис:
  quotes: none | auto | [ <string> <string> ]+;

Значения:
  none

Пример:
p { quotes: none; }
<p style="quotes: none">Text</p>
