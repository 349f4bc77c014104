border-inline-end - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-right'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-end: <'border-top-width'> || <'border-top-style'> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-end: navy; }
<p style="border-inline-end: navy">Text</p>
