box-align - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The box-align CSS property specifies
how an element aligns its contents across its layout in a perpendicular direction. The effect of
the property is only visible if there is extra space in the box.

Синтаксис:
  box-align: start | center | end | baseline | stretch;

Значения:
  start
  center
  end
  baseline
  stretch

Пример:
p { box-align: start; }
<p style="box-align: start">Text</p>
