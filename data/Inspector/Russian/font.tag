font - Свойство CSS
===================

Сокращённая запись свойств шрифта: стиль, насыщенность, размер, межстрочный интервал, семейство.

Синтаксис:
  font: [ [ <'font-style'> || <font-variant-css2> || <'font-weight'> || <font-width-css3> ]? <'font-size'> [ / <'line-height'> ]? <'font-family'># ] | <system-family-name>;

Значения:
  100
  200
  300
  400
  500
  600
  700
  800
  900
  bold
  bolder
  caption
  icon
  italic
  large
  larger
  lighter
  medium
  menu
  message-box
  normal
  oblique
  small
  small-caps
  small-caption
  smaller
  status-bar
  x-large
  x-small
  xx-large
  xx-small

Пример:
p { font: bold 14px Arial, sans-serif; }
<p style="font: bold 14px Arial, sans-serif">Text</p>
