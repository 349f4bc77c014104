column-rule-color - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Sets the color of the column rule

Синтаксис:
  column-rule-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { column-rule-color: navy; }
<p style="column-rule-color: navy">Text</p>
