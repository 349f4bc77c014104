column-fill - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: In continuous media, this property will
only be consulted if the length of columns has been constrained. Otherwise, columns will
automatically be balanced.

Синтаксис:
  column-fill: auto | balance;

Значения:
  auto
  balance

Пример:
p { column-fill: auto; }
<p style="column-fill: auto">Text</p>
