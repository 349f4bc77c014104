box-ordinal-group - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The box-ordinal-group CSS property
assigns the flexbox's child elements to an ordinal group.

Синтаксис:
  box-ordinal-group: <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { box-ordinal-group: 2; }
<p style="box-ordinal-group: 2">Text</p>
