contain - Свойство CSS
======================

Описание на русском языке не подготовлено. По-английски: Indicates that an element and its
contents are, as much as possible, independent of the rest of the document tree.

Синтаксис:
  contain: none | strict | content | [ [ size || inline-size ] || layout || style || paint ];

Значения:
  none
  strict
  content
  size
  layout
  style
  paint

Пример:
p { contain: none; }
<p style="contain: none">Text</p>
