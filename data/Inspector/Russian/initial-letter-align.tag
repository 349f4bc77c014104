initial-letter-align - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The initial-letter-align CSS property
specifies the alignment of initial letters within a paragraph.

Синтаксис:
  initial-letter-align: [ auto | alphabetic | hanging | ideographic ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { initial-letter-align: inherit; }
<p style="initial-letter-align: inherit">Text</p>
