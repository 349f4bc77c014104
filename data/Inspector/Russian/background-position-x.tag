background-position-x - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: If background images have been
specified, this property specifies their initial position (after any resizing) within their
corresponding background positioning area.

Синтаксис:
  background-position-x: [ center | [ [ left | right | x-start | x-end ]? <length-percentage>? ]! ]#;

Значения:
  center
  left
  right

Пример:
p { background-position-x: center; }
<p style="background-position-x: center">Text</p>
