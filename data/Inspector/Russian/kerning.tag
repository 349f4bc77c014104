kerning - Свойство CSS
======================

Описание на русском языке не подготовлено. По-английски: Indicates whether the user agent should
adjust inter-glyph spacing based on kerning tables that are included in the relevant font or
instead disable auto-kerning and set inter-character spacing to a specific length.

Синтаксис:
  kerning: value;

Значения:
  auto

Пример:
p { kerning: auto; }
<p style="kerning: auto">Text</p>
