font-variant-east-asian - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Allows control of glyph substitute and
positioning in East Asian text.

Синтаксис:
  font-variant-east-asian: normal | [ <east-asian-variant-values> || <east-asian-width-values> || ruby ];

Значения:
  full-width
  jis04
  jis78
  jis83
  jis90
  normal
  proportional-width
  ruby
  simplified
  traditional

Пример:
p { font-variant-east-asian: full-width; }
<p style="font-variant-east-asian: full-width">Text</p>
