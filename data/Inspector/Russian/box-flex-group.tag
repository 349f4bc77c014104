box-flex-group - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The box-flex-group CSS property assigns
the flexbox's child elements to a flex group.

Синтаксис:
  box-flex-group: <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { box-flex-group: 2; }
<p style="box-flex-group: 2">Text</p>
