offset-inline-end - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Logical 'right'. Mapping depends on the
parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  offset-inline-end: value;

Значения:
  auto

Пример:
p { offset-inline-end: auto; }
<p style="offset-inline-end: auto">Text</p>
