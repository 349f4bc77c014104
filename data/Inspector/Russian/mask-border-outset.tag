mask-border-outset - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The mask-border-outset CSS property
specifies the distance by which an element's mask border is set out from its border box.

Синтаксис:
  mask-border-outset: [ <length> | <number> ]{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-border-outset: 10px; }
<p style="mask-border-outset: 10px">Text</p>
