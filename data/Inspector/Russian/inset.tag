inset - Свойство CSS
====================

Описание на русском языке не подготовлено. По-английски: The inset CSS property defines the
logical block and inline start and end offsets of an element, which map to physical offsets
depending on the element's writing mode, directionality, and text orientation. It corresponds to
the top and bottom, or right and left properties depending on the values defined for
writing-mode, direction, and text-orientation.

Синтаксис:
  inset: <'top'>{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { inset: inherit; }
<p style="inset: inherit">Text</p>
