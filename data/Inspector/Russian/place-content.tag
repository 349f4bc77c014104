place-content - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The place-content CSS shorthand
property sets both the align-content and justify-content properties.

Синтаксис:
  place-content: <'align-content'> <'justify-content'>?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { place-content: inherit; }
<p style="place-content: inherit">Text</p>
