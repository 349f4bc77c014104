align-tracks - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The align-tracks CSS property sets the
alignment in the masonry axis for grid containers that have masonry in their block axis.

Синтаксис:
  align-tracks: [ normal | <baseline-position> | <content-distribution> | <overflow-position>? <content-position> ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { align-tracks: inherit; }
<p style="align-tracks: inherit">Text</p>
