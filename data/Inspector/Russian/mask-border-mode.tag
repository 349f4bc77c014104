mask-border-mode - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The mask-border-mode CSS property
specifies the blending mode used in a mask border.

Синтаксис:
  mask-border-mode: luminance | alpha;

Значения:
  luminance
  alpha

Пример:
p { mask-border-mode: luminance; }
<p style="mask-border-mode: luminance">Text</p>
