animation-timing-function - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Describes how the animation will
progress over one cycle of its duration.

Синтаксис:
  animation-timing-function: <easing-function>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-timing-function: inherit; }
<p style="animation-timing-function: inherit">Text</p>
