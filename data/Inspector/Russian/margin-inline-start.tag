margin-inline-start - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Logical 'margin-left'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  margin-inline-start: <'margin-top'>;

Значения:
  auto

Пример:
p { margin-inline-start: auto; }
<p style="margin-inline-start: auto">Text</p>
