background-blend-mode - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Defines the blending mode of each
background layer.

Синтаксис:
  background-blend-mode: <blend-mode>#;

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
p { background-blend-mode: normal; }
<p style="background-blend-mode: normal">Text</p>
