font-synthesis-style - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The font-synthesis-style CSS property
lets you specify whether or not the browser may synthesize the oblique typeface when it is
missing in a font family.

Синтаксис:
  font-synthesis-style: auto | none;

Значения:
  auto
  none

Пример:
p { font-synthesis-style: auto; }
<p style="font-synthesis-style: auto">Text</p>
