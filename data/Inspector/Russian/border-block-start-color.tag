border-block-start-color - Свойство CSS
=======================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-top-color'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-start-color: <'border-top-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-start-color: inherit; }
<p style="border-block-start-color: inherit">Text</p>
