border-inline-style - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The border-inline-style CSS property
defines the style of the logical inline borders of an element, which maps to a physical border
style depending on the element's writing mode, directionality, and text orientation. It
corresponds to the border-top-style and border-bottom-style, or border-left-style and
border-right-style properties depending on the values defined for writing-mode, direction, and
text-orientation.

Синтаксис:
  border-inline-style: <'border-top-style'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-style: inherit; }
<p style="border-inline-style: inherit">Text</p>
