grid-row-gap - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Specifies the gutters between grid
rows. Replaced by 'row-gap' property.

Синтаксис:
  grid-row-gap: <length-percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { grid-row-gap: 10px; }
<p style="grid-row-gap: 10px">Text</p>
