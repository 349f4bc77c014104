counter-reset - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Property accepts one or more names of
counters (identifiers), each one optionally followed by an integer. The integer gives the value
that the counter is set to on each occurrence of the element.

Синтаксис:
  counter-reset: [ <counter-name> <integer>? | <reversed-counter-name> <integer>? ]+ | none;

Значения:
  none

Пример:
p { counter-reset: none; }
<p style="counter-reset: none">Text</p>
