border-inline-color - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The border-inline-color CSS property
defines the color of the logical inline borders of an element, which maps to a physical border
color depending on the element's writing mode, directionality, and text orientation. It
corresponds to the border-top-color and border-bottom-color, or border-right-color and
border-left-color property depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  border-inline-color: <'border-top-color'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-color: inherit; }
<p style="border-inline-color: inherit">Text</p>
