border-inline - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The border-inline CSS property is a
shorthand property for setting the individual logical inline border property values in a single
place in the style sheet.

Синтаксис:
  border-inline: <'border-block-start'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline: inherit; }
<p style="border-inline: inherit">Text</p>
