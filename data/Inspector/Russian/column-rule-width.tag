column-rule-width - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Sets the width of the rule between
columns. Negative values are not allowed.

Синтаксис:
  column-rule-width: <'border-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { column-rule-width: inherit; }
<p style="column-rule-width: inherit">Text</p>
