box-direction - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The box-direction CSS property
specifies whether a box lays out its contents normally (from the top or left edge), or in
reverse (from the bottom or right edge).

Синтаксис:
  box-direction: normal | reverse | inherit;

Значения:
  normal
  reverse
  inherit

Пример:
p { box-direction: normal; }
<p style="box-direction: normal">Text</p>
