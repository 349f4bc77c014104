border-block - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The border-block CSS property is a
shorthand property for setting the individual logical block border property values in a single
place in the style sheet.

Синтаксис:
  border-block: <'border-block-start'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block: inherit; }
<p style="border-block: inherit">Text</p>
