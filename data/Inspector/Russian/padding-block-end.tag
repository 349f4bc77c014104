padding-block-end - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Logical 'padding-bottom'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  padding-block-end: <'padding-top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-block-end: inherit; }
<p style="padding-block-end: inherit">Text</p>
