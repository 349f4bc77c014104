caption-side - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Specifies the position of the caption
box with respect to the table box.

Синтаксис:
  caption-side: top | bottom;

Значения:
  bottom
  top

Пример:
p { caption-side: bottom; }
<p style="caption-side: bottom">Text</p>
