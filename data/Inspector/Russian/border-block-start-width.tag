border-block-start-width - Свойство CSS
=======================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-top-width'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-start-width: <'border-top-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-start-width: inherit; }
<p style="border-block-start-width: inherit">Text</p>
