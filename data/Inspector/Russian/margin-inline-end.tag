margin-inline-end - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Logical 'margin-right'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  margin-inline-end: <'margin-top'>;

Значения:
  auto

Пример:
p { margin-inline-end: auto; }
<p style="margin-inline-end: auto">Text</p>
