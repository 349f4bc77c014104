font-synthesis-weight - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The font-synthesis-weight CSS property
lets you specify whether or not the browser may synthesize the bold typeface when it is missing
in a font family.

Синтаксис:
  font-synthesis-weight: auto | none;

Значения:
  auto
  none

Пример:
p { font-synthesis-weight: auto; }
<p style="font-synthesis-weight: auto">Text</p>
