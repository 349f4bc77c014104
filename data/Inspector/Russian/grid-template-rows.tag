grid-template-rows - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: specifies, as a space-separated track
list, the line names and track sizing functions of the grid.

Синтаксис:
  grid-template-rows: none | <track-list> | <auto-track-list> | subgrid <line-name-list>?;

Значения:
  none
  min-content
  max-content
  auto
  subgrid
  minmax()
  repeat()

Пример:
p { grid-template-rows: none; }
<p style="grid-template-rows: none">Text</p>
