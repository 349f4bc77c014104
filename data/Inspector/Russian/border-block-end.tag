border-block-end - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Logical 'border-bottom'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-end: <'border-top-width'> || <'border-top-style'> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-end: navy; }
<p style="border-block-end: navy">Text</p>
