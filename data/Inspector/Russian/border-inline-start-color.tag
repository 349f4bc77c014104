border-inline-start-color - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-left-color'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-start-color: <'border-top-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-start-color: inherit; }
<p style="border-inline-start-color: inherit">Text</p>
