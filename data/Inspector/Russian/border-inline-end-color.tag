border-inline-end-color - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-right-color'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-end-color: <'border-top-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-end-color: inherit; }
<p style="border-inline-end-color: inherit">Text</p>
