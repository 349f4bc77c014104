font-variant-alternates - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: For any given character, fonts can
provide a variety of alternate glyphs in addition to the default glyph for that character. This
property provides control over the selection of these alternate glyphs.

Синтаксис:
  font-variant-alternates: normal | [ stylistic( <feature-value-name> ) || historical-forms || styleset( <feature-value-name># ) || character-variant( <feature-value-name># ) || swash( <feature-value-name> ) || ornaments( <feature-value-name> ) || annotation( <feature-value-name> ) ];

Значения:
  annotation()
  character-variant()
  historical-forms
  normal
  ornaments()
  styleset()
  stylistic()
  swash()

Пример:
p { font-variant-alternates: historical-forms; }
<p style="font-variant-alternates: historical-forms">Text</p>
