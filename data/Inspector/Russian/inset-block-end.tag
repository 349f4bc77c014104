inset-block-end - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The inset-block-end CSS property
defines the logical block end offset of an element, which maps to a physical offset depending on
the element's writing mode, directionality, and text orientation. It corresponds to the top,
right, bottom, or left property depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  inset-block-end: <'top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { inset-block-end: inherit; }
<p style="inset-block-end: inherit">Text</p>
