column-rule-style - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Sets the style of the rule between
columns of an element.

Синтаксис:
  column-rule-style: <'border-style'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { column-rule-style: inherit; }
<p style="column-rule-style: inherit">Text</p>
