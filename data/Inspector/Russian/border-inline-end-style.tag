border-inline-end-style - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-right-style'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-end-style: <'border-top-style'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-end-style: inherit; }
<p style="border-inline-end-style: inherit">Text</p>
