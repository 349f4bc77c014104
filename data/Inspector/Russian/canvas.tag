<canvas> - Элемент HTML
=======================

Область для рисования графики сценариями JavaScript.

Синтаксис:
  <canvas>...</canvas>

Атрибуты:
  height - Высота элемента.
  moz-opaque - Описание на русском языке не подготовлено. По-английски: Lets the canvas know
  whether or not translucency will be a factor. If the canvas knows there's no translucency,
  painting performance can be optimized. This is only supported by Mozilla-based browsers; use
  the standardized `canvas.getContext('2d', { alpha: false })` method returns a drawing context
  on the canvas, or null if the context identifier is not supported.") instead.
  width - Ширина элемента.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<canvas>Text</canvas>
