border-inline-start - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-left'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-inline-start: <'border-top-width'> || <'border-top-style'> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-inline-start: navy; }
<p style="border-inline-start: navy">Text</p>
