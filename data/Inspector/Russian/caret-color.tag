caret-color - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Controls the color of the text
insertion indicator.

Синтаксис:
  caret-color: auto | <color>;

Значения:
  auto

Пример:
p { caret-color: auto; }
<p style="caret-color: auto">Text</p>
