image-rendering - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Provides a hint to the user-agent about
what aspects of an image are most important to preserve when the image is scaled, to aid the
user-agent in the choice of an appropriate scaling algorithm.

Синтаксис:
  image-rendering: auto | crisp-edges | pixelated | smooth;

Значения:
  auto
  crisp-edges
  optimizeQuality
  optimizeSpeed
  pixelated

Пример:
p { image-rendering: auto; }
<p style="image-rendering: auto">Text</p>
