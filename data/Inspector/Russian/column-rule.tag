column-rule - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Shorthand for setting
'column-rule-width', 'column-rule-style', and 'column-rule-color' at the same place in the style
sheet. Omitted values are set to their initial values.

Синтаксис:
  column-rule: <'column-rule-width'> || <'column-rule-style'> || <'column-rule-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { column-rule: inherit; }
<p style="column-rule: inherit">Text</p>
