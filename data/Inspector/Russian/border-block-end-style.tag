border-block-end-style - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-bottom-style'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-end-style: <'border-top-style'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-end-style: inherit; }
<p style="border-block-end-style: inherit">Text</p>
