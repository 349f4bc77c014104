animation-direction - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Defines whether or not the animation
should play in reverse on alternate cycles.

Синтаксис:
  animation-direction: <single-animation-direction>#;

Значения:
  alternate
  alternate-reverse
  normal
  reverse

Пример:
p { animation-direction: alternate; }
<p style="animation-direction: alternate">Text</p>
