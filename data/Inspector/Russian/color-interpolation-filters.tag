color-interpolation-filters - Свойство CSS
==========================================

Описание на русском языке не подготовлено. По-английски: Specifies the color space for imaging
operations performed via filter effects.

Синтаксис:
  color-interpolation-filters: auto | sRGB | linearRGB;

Значения:
  auto
  linearRGB
  sRGB

Пример:
p { color-interpolation-filters: auto; }
<p style="color-interpolation-filters: auto">Text</p>
