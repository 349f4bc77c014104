text-align-last - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Describes how the last line of a block
or a line right before a forced line break is aligned when 'text-align' is set to 'justify'.

Синтаксис:
  text-align-last: auto | start | end | left | right | center | justify;

Значения:
  auto
  center
  justify
  left
  right

Пример:
p { text-align-last: auto; }
<p style="text-align-last: auto">Text</p>
