font-palette - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The font-palette CSS property allows
specifying one of the many palettes contained in a font that a user agent should use for the
font. Users can also override the values in a palette or create a new palette by using the
@font-palette-values at-rule.

Синтаксис:
  font-palette: normal | light | dark | <palette-identifier> | <palette-mix()>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { font-palette: inherit; }
<p style="font-palette: inherit">Text</p>
