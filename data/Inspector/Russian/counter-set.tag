counter-set - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: The counter-set CSS property sets a CSS
counter to a given value. It manipulates the value of existing counters, and will only create
new counters if there isn't already a counter of the given name on the element.

Синтаксис:
  counter-set: [ <counter-name> <integer>? ]+ | none;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { counter-set: 2; }
<p style="counter-set: 2">Text</p>
