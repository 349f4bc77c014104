hyphens - Свойство CSS
======================

Описание на русском языке не подготовлено. По-английски: Controls whether hyphenation is allowed
to create more break opportunities within a line of text.

Синтаксис:
  hyphens: none | manual | auto;

Значения:
  auto
  manual
  none

Пример:
p { hyphens: auto; }
<p style="hyphens: auto">Text</p>
