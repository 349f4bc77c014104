grid-auto-rows - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Specifies the size of implicitly
created rows.

Синтаксис:
  grid-auto-rows: <track-size>+;

Значения:
  min-content
  max-content
  auto
  minmax()

Пример:
p { grid-auto-rows: min-content; }
<p style="grid-auto-rows: min-content">Text</p>
