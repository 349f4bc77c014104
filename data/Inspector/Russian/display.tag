display - Свойство CSS
======================

Способ показа элемента: блочный, строчный, гибкий контейнер, сетка или скрыт.

Синтаксис:
  display: [ <display-outside> || <display-inside> ] | <display-listitem> | <display-internal> | <display-box> | <display-legacy>;

Значения:
  block
  contents
  flex
  flexbox
  flow-root
  grid
  inline
  inline-block
  inline-flex
  inline-flexbox
  inline-table
  list-item
  none
  ruby
  ruby-base
  ruby-base-container
  ruby-text
  ruby-text-container
  run-in
  table
  table-caption
  table-cell
  table-column
  table-column-group
  table-footer-group
  table-header-group
  table-row
  table-row-group

Пример:
p { display: block; }
<p style="display: block">Text</p>
