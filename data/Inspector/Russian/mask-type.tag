mask-type - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Defines whether the content of the
<mask> element is treated as as luminance mask or alpha mask.

Синтаксис:
  mask-type: luminance | alpha;

Значения:
  alpha
  luminance

Пример:
p { mask-type: alpha; }
<p style="mask-type: alpha">Text</p>
