caret-shape - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Specifies the desired shape of the text
insertion caret.

Синтаксис:
  caret-shape: auto | bar | block | underscore;

Значения:
  auto
  bar
  block
  underscore

Пример:
p { caret-shape: auto; }
<p style="caret-shape: auto">Text</p>
