border-block-start-style - Свойство CSS
=======================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-top-style'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-start-style: <'border-top-style'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-start-style: inherit; }
<p style="border-block-start-style: inherit">Text</p>
