list-style-position - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Specifies the position of the
'::marker' pseudo-element's box in the list item.

Синтаксис:
  list-style-position: inside | outside;

Значения:
  inside
  outside

Пример:
p { list-style-position: inside; }
<p style="list-style-position: inside">Text</p>
