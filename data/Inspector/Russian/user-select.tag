user-select - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Controls the appearance of selection.

Синтаксис:
  user-select: auto | text | none | all;

Значения:
  all
  auto
  contain
  none
  text

Пример:
p { user-select: all; }
<p style="user-select: all">Text</p>
