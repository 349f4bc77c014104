border-block-color - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The border-block-color CSS property
defines the color of the logical block borders of an element, which maps to a physical border
color depending on the element's writing mode, directionality, and text orientation. It
corresponds to the border-top-color and border-bottom-color, or border-right-color and
border-left-color property depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  border-block-color: <'border-top-color'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-color: inherit; }
<p style="border-block-color: inherit">Text</p>
