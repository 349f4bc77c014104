background-position-y - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: If background images have been
specified, this property specifies their initial position (after any resizing) within their
corresponding background positioning area.

Синтаксис:
  background-position-y: [ center | [ [ top | bottom | y-start | y-end ]? <length-percentage>? ]! ]#;

Значения:
  bottom
  center
  top

Пример:
p { background-position-y: bottom; }
<p style="background-position-y: bottom">Text</p>
