scroll-margin - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The scroll-margin property is a
shorthand property which sets all of the scroll-margin longhands, assigning values much like the
margin property does for the margin-* longhands.

Синтаксис:
  scroll-margin: <length>{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-margin: 10px; }
<p style="scroll-margin: 10px">Text</p>
