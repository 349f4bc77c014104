inset-inline-start - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The inset-inline-start CSS property
defines the logical inline start inset of an element, which maps to a physical offset depending
on the element's writing mode, directionality, and text orientation. It corresponds to the top,
right, bottom, or left property depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  inset-inline-start: <'top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { inset-inline-start: inherit; }
<p style="inset-inline-start: inherit">Text</p>
