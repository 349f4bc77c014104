text-emphasis-style - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The text-emphasis-style CSS property
defines the type of emphasis used. It can also be set, and reset, using the text-emphasis
shorthand.

Синтаксис:
  text-emphasis-style: none | [ [ filled | open ] || [ dot | circle | double-circle | triangle | sesame ] ] | <string>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-emphasis-style: "text"; }
<p style="text-emphasis-style: "text"">Text</p>
