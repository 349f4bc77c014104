mask-clip - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The mask-clip CSS property determines
the area, which is affected by a mask. The painted content of an element must be restricted to
this area.

Синтаксис:
  mask-clip: [ <coord-box> | no-clip ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-clip: inherit; }
<p style="mask-clip: inherit">Text</p>
