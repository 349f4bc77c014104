border-inline-width - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The border-inline-width CSS property
defines the width of the logical inline borders of an element, which maps to a physical border
width depending on the element's writing mode, directionality, and text orientation. It
corresponds to the border-top-width and border-bottom-width, or border-left-width, and
border-right-width property depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  border-inline-width: <'border-top-width'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-width: inherit; }
<p style="border-inline-width: inherit">Text</p>
