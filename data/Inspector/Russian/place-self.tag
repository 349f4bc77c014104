place-self - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: The place-self CSS property is a
shorthand property sets both the align-self and justify-self properties. The first value is the
align-self property value, the second the justify-self one. If the second value is not present,
the first value is also used for it.

Синтаксис:
  place-self: <'align-self'> <'justify-self'>?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { place-self: inherit; }
<p style="place-self: inherit">Text</p>
