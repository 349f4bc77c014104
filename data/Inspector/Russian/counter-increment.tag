counter-increment - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Manipulate the value of existing
counters.

Синтаксис:
  counter-increment: [ <counter-name> <integer>? ]+ | none;

Значения:
  none

Пример:
p { counter-increment: none; }
<p style="counter-increment: none">Text</p>
