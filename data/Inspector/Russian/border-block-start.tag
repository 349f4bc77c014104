border-block-start - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Logical 'border-top'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  border-block-start: <'border-top-width'> || <'border-top-style'> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-block-start: navy; }
<p style="border-block-start: navy">Text</p>
