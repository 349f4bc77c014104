animation-play-state - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Defines whether the animation is
running or paused.

Синтаксис:
  animation-play-state: <single-animation-play-state>#;

Значения:
  paused
  running

Пример:
p { animation-play-state: paused; }
<p style="animation-play-state: paused">Text</p>
