animation-range - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The animation-range CSS shorthand
property is used to set the start and end of an animation's attachment range along its timeline,
i.e. where along the timeline an animation will start and end.

Синтаксис:
  animation-range: [ <'animation-range-start'> <'animation-range-end'>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-range: inherit; }
<p style="animation-range: inherit">Text</p>
