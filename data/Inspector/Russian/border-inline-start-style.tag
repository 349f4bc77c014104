border-inline-start-style - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-left-style'. Mapping
depends on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-start-style: <'border-top-style'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-start-style: inherit; }
<p style="border-inline-start-style: inherit">Text</p>
