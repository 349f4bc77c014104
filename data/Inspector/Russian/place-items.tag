place-items - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: The CSS place-items shorthand property
sets both the align-items and justify-items properties. The first value is the align-items
property value, the second the justify-items one. If the second value is not present, the first
value is also used for it.

Синтаксис:
  place-items: <'align-items'> <'justify-items'>?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { place-items: inherit; }
<p style="place-items: inherit">Text</p>
