touch-action - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Determines whether touch input may
trigger default behavior supplied by user agent.

Синтаксис:
  touch-action: auto | none | [ [ pan-x | pan-left | pan-right ] || [ pan-y | pan-up | pan-down ] || pinch-zoom ] | manipulation;

Значения:
  auto
  cross-slide-x
  cross-slide-y
  double-tap-zoom
  manipulation
  none
  pan-x
  pan-y
  pinch-zoom

Пример:
p { touch-action: auto; }
<p style="touch-action: auto">Text</p>
