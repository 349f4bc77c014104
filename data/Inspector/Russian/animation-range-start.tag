animation-range-start - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The animation-range-start CSS property
is used to set the start of an animation's attachment range along its timeline, i.e. where along
the timeline an animation will start.

Синтаксис:
  animation-range-start: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-range-start: 10px; }
<p style="animation-range-start: 10px">Text</p>
