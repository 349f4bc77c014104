aspect-ratio - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The aspect-ratio CSS property sets a
preferred aspect ratio for the box, which will be used in the calculation of auto sizes and some
other layout functions.

Синтаксис:
  aspect-ratio: auto || <ratio>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { aspect-ratio: inherit; }
<p style="aspect-ratio: inherit">Text</p>
