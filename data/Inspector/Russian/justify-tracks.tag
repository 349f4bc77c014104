justify-tracks - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The justify-tracks CSS property sets
the alignment in the masonry axis for grid containers that have masonry in their inline axis

Синтаксис:
  justify-tracks: [ normal | <content-distribution> | <overflow-position>? [ <content-position> | left | right ] ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { justify-tracks: inherit; }
<p style="justify-tracks: inherit">Text</p>
