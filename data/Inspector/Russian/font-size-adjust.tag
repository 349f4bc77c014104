font-size-adjust - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Preserves the readability of text when
font fallback occurs by adjusting the font-size so that the x-height is the same regardless of
the font used.

Синтаксис:
  font-size-adjust: none | [ ex-height | cap-height | ch-width | ic-width | ic-height ]? [ from-font | <number> ];

Значения:
  none

Пример:
p { font-size-adjust: none; }
<p style="font-size-adjust: none">Text</p>
