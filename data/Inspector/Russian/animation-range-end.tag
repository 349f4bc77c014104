animation-range-end - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The animation-range-end CSS property is
used to set the end of an animation's attachment range along its timeline, i.e. where along the
timeline an animation will end.

Синтаксис:
  animation-range-end: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-range-end: 10px; }
<p style="animation-range-end: 10px">Text</p>
