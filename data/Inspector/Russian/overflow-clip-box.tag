overflow-clip-box - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The overflow-clip-box CSS property
specifies relative to which box the clipping happens when there is an overflow. It is short hand
for the overflow-clip-box-inline and overflow-clip-box-block properties.

Синтаксис:
  overflow-clip-box: padding-box | content-box;

Значения:
  padding-box
  content-box

Пример:
p { overflow-clip-box: padding-box; }
<p style="overflow-clip-box: padding-box">Text</p>
