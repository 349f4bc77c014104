font-synthesis-small-caps - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: The font-synthesis-small-caps CSS
property lets you specify whether or not the browser may synthesize small-caps typeface when it
is missing in a font family. Small-caps glyphs typically use the form of uppercase letters but
are reduced to the size of lowercase letters.

Синтаксис:
  font-synthesis-small-caps: auto | none;

Значения:
  auto
  none

Пример:
p { font-synthesis-small-caps: auto; }
<p style="font-synthesis-small-caps: auto">Text</p>
