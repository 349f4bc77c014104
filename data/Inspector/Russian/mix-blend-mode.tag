mix-blend-mode - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Defines the formula that must be used
to mix the colors with the backdrop.

Синтаксис:
  mix-blend-mode: <blend-mode> | plus-darker | plus-lighter;

Значения:
  normal
  multiply
  screen
  overlay
  darken
  lighten
  color-dodge
  color-burn
  hard-light
  soft-light
  difference
  exclusion
  hue
  saturation
  color
  luminosity

Пример:
p { mix-blend-mode: normal; }
<p style="mix-blend-mode: normal">Text</p>
