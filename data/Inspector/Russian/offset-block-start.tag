offset-block-start - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Logical 'top'. Mapping depends on the
parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  offset-block-start: value;

Значения:
  auto

Пример:
p { offset-block-start: auto; }
<p style="offset-block-start: auto">Text</p>
