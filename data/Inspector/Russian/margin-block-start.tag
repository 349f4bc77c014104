margin-block-start - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Logical 'margin-top'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  margin-block-start: <'margin-top'>;

Значения:
  auto

Пример:
p { margin-block-start: auto; }
<p style="margin-block-start: auto">Text</p>
