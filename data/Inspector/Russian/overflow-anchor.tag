overflow-anchor - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The overflow-anchor CSS property
provides a way to opt out browser scroll anchoring behavior which adjusts scroll position to
minimize content shifts.

Синтаксис:
  overflow-anchor: auto | none;

Значения:
  auto
  none

Пример:
p { overflow-anchor: auto; }
<p style="overflow-anchor: auto">Text</p>
