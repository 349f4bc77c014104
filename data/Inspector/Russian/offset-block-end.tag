offset-block-end - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Logical 'bottom'. Mapping depends on
the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  offset-block-end: value;

Значения:
  auto

Пример:
p { offset-block-end: auto; }
<p style="offset-block-end: auto">Text</p>
