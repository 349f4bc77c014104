font-synthesis - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Controls whether user agents are
allowed to synthesize bold or oblique font faces when a font family lacks bold or italic faces.

Синтаксис:
  font-synthesis: none | [ weight || style || small-caps || position];

Значения:
  none
  style
  weight

Пример:
p { font-synthesis: none; }
<p style="font-synthesis: none">Text</p>
