offset-inline-start - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Logical 'left'. Mapping depends on the
parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  offset-inline-start: value;

Значения:
  auto

Пример:
p { offset-inline-start: auto; }
<p style="offset-inline-start: auto">Text</p>
