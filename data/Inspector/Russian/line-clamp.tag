line-clamp - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: The line-clamp property allows limiting
the contents of a block container to the specified number of lines; remaining content is
fragmented away and neither rendered nor measured. Optionally, it also allows inserting content
into the last line box to indicate the continuity of truncated/interrupted content.

Синтаксис:
  line-clamp: none | <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { line-clamp: 2; }
<p style="line-clamp: 2">Text</p>
