grid-gap - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: Shorthand that specifies the gutters
between grid columns and grid rows in one declaration. Replaced by 'gap' property.

Синтаксис:
  grid-gap: <'grid-row-gap'> <'grid-column-gap'>?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { grid-gap: inherit; }
<p style="grid-gap: inherit">Text</p>
