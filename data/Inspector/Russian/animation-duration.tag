animation-duration - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Defines the length of time that an
animation takes to complete one cycle.

Синтаксис:
  animation-duration: [ auto | <time [0s,infinity]> ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-duration: 1s; }
<p style="animation-duration: 1s">Text</p>
