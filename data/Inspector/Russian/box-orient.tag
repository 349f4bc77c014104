box-orient - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: The box-orient CSS property specifies
whether an element lays out its contents horizontally or vertically.

Синтаксис:
  box-orient: horizontal | vertical | inline-axis | block-axis | inherit;

Значения:
  horizontal
  vertical
  inline-axis
  block-axis
  inherit

Пример:
p { box-orient: horizontal; }
<p style="box-orient: horizontal">Text</p>
