mask-border-repeat - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The mask-border-repeat CSS property
defines how the edge regions of a source image are adjusted to fit the dimensions of an
element's mask border.

Синтаксис:
  mask-border-repeat: [ stretch | repeat | round | space ]{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-border-repeat: inherit; }
<p style="mask-border-repeat: inherit">Text</p>
