padding-inline-start - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Logical 'padding-left'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  padding-inline-start: <'padding-top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-inline-start: inherit; }
<p style="padding-inline-start: inherit">Text</p>
