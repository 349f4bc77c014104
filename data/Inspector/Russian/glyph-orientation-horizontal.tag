glyph-orientation-horizontal - Свойство CSS
===========================================

Описание на русском языке не подготовлено. По-английски: Controls glyph orientation when the
inline-progression-direction is horizontal.

Синтаксис:
  glyph-orientation-horizontal: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { glyph-orientation-horizontal: inherit; }
<p style="glyph-orientation-horizontal: inherit">Text</p>
