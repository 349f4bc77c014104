grid-template - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Shorthand for setting
grid-template-columns, grid-template-rows, and grid-template-areas in a single declaration.

Синтаксис:
  grid-template: none | [ <'grid-template-rows'> / <'grid-template-columns'> ] | [ <line-names>? <string> <track-size>? <line-names>? ]+ [ / <explicit-track-list> ]?;

Значения:
  none
  min-content
  max-content
  auto
  subgrid
  minmax()
  repeat()

Пример:
p { grid-template: none; }
<p style="grid-template: none">Text</p>
