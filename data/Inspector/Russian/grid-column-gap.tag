grid-column-gap - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Specifies the gutters between grid
columns. Replaced by 'column-gap' property.

Синтаксис:
  grid-column-gap: <length-percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { grid-column-gap: 10px; }
<p style="grid-column-gap: 10px">Text</p>
