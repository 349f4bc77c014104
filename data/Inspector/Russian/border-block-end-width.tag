border-block-end-width - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-bottom-width'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-end-width: <'border-top-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-end-width: inherit; }
<p style="border-block-end-width: inherit">Text</p>
