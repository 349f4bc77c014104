vertical-align - Свойство CSS
=============================

Вертикальное выравнивание строчного элемента или содержимого ячейки.

Синтаксис:
  vertical-align: baseline | sub | super | text-top | text-bottom | middle | top | bottom | <percentage> | <length>;

Значения:
  auto
  baseline
  bottom
  middle
  sub
  super
  text-bottom
  text-top
  top

Пример:
p { vertical-align: auto; }
<p style="vertical-align: auto">Text</p>
