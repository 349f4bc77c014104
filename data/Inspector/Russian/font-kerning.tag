font-kerning - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Kerning is the contextual adjustment of
inter-glyph spacing. This property controls metric kerning, kerning that utilizes adjustment
data contained in the font.

Синтаксис:
  font-kerning: auto | normal | none;

Значения:
  auto
  none
  normal

Пример:
p { font-kerning: auto; }
<p style="font-kerning: auto">Text</p>
