margin-block-end - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Logical 'margin-bottom'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  margin-block-end: <'margin-top'>;

Значения:
  auto

Пример:
p { margin-block-end: auto; }
<p style="margin-block-end: auto">Text</p>
