grid-auto-columns - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Specifies the size of implicitly
created columns.

Синтаксис:
  grid-auto-columns: <track-size>+;

Значения:
  min-content
  max-content
  auto
  minmax()

Пример:
p { grid-auto-columns: min-content; }
<p style="grid-auto-columns: min-content">Text</p>
