padding-inline-end - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Logical 'padding-right'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  padding-inline-end: <'padding-top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-inline-end: inherit; }
<p style="padding-inline-end: inherit">Text</p>
