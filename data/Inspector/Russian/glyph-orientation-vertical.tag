glyph-orientation-vertical - Свойство CSS
=========================================

Описание на русском языке не подготовлено. По-английски: Controls glyph orientation when the
inline-progression-direction is vertical.

Синтаксис:
  glyph-orientation-vertical: value;

Значения:
  auto

Пример:
p { glyph-orientation-vertical: auto; }
<p style="glyph-orientation-vertical: auto">Text</p>
