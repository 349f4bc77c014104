inset-inline-end - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The inset-inline-end CSS property
defines the logical inline end inset of an element, which maps to a physical inset depending on
the element's writing mode, directionality, and text orientation. It corresponds to the top,
right, bottom, or left property depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  inset-inline-end: <'top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { inset-inline-end: inherit; }
<p style="inset-inline-end: inherit">Text</p>
