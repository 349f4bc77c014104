border-inline-end-width - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-right-width'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-end-width: <'border-top-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-end-width: inherit; }
<p style="border-inline-end-width: inherit">Text</p>
