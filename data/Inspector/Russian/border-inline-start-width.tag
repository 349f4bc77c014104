border-inline-start-width - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-left-width'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-start-width: <'border-top-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-start-width: inherit; }
<p style="border-inline-start-width: inherit">Text</p>
