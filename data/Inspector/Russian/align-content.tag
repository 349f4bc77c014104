align-content - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Aligns a flex container's lines within
the flex container when there is extra space in the cross-axis, similar to how 'justify-content'
aligns individual items within the main-axis.

Синтаксис:
  align-content: normal | <baseline-position> | <content-distribution> | <overflow-position>? <content-position>;

Значения:
  center
  flex-end
  flex-start
  space-around
  space-between
  stretch
  start
  end
  normal
  baseline
  first baseline
  last baseline
  space-evenly
  safe
  unsafe

Пример:
p { align-content: center; }
<p style="align-content: center">Text</p>
