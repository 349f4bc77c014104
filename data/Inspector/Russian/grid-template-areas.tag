grid-template-areas - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Specifies named grid areas, which are
not associated with any particular grid item, but can be referenced from the grid-placement
properties.

Синтаксис:
  grid-template-areas: none | <string>+;

Значения:
  none

Пример:
p { grid-template-areas: none; }
<p style="grid-template-areas: none">Text</p>
