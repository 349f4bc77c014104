mask-mode - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Indicates whether the mask layer image
is treated as luminance mask or alpha mask.

Синтаксис:
  mask-mode: <masking-mode>#;

Значения:
  alpha
  auto
  luminance

Пример:
p { mask-mode: alpha; }
<p style="mask-mode: alpha">Text</p>
