inset-inline - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The inset-inline CSS property defines
the logical block start and end offsets of an element, which maps to physical offsets depending
on the element's writing mode, directionality, and text orientation. It corresponds to the top
and bottom, or right and left properties depending on the values defined for writing-mode,
direction, and text-orientation.

Синтаксис:
  inset-inline: <'top'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { inset-inline: inherit; }
<p style="inset-inline: inherit">Text</p>
