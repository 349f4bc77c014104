line-height-step - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The line-height-step CSS property
defines the step units for line box heights. When the step unit is positive, line box heights
are rounded up to the closest multiple of the unit. Negative values are invalid.

Синтаксис:
  line-height-step: <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { line-height-step: 10px; }
<p style="line-height-step: 10px">Text</p>
