mask-border-width - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The mask-border-width CSS property
specifies the width of an element's mask border.

Синтаксис:
  mask-border-width: [ <length-percentage> | <number> | auto ]{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-border-width: 10px; }
<p style="mask-border-width: 10px">Text</p>
