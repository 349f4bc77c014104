font-synthesis-position - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: The font-synthesis-position CSS
property lets you specify whether or not a browser may synthesize the subscript and superscript
"position" typefaces when they are missing in a font family, while using font-variant-position
to set the positions.

Синтаксис:
  font-synthesis-position: auto | none;

Значения:
  auto
  none

Пример:
p { font-synthesis-position: auto; }
<p style="font-synthesis-position: auto">Text</p>
