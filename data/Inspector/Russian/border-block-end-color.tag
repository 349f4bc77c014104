border-block-end-color - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-bottom-color'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-end-color: <'border-top-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-end-color: inherit; }
<p style="border-block-end-color: inherit">Text</p>
