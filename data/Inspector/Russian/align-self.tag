align-self - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Allows the default alignment along the
cross axis to be overridden for individual flex items.

Синтаксис:
  align-self: auto | normal | stretch | <baseline-position> | <overflow-position>? <self-position> | anchor-center;

Значения:
  auto
  normal
  self-end
  self-start
  baseline
  center
  flex-end
  flex-start
  stretch
  first baseline
  last baseline
  safe
  unsafe

Пример:
p { align-self: auto; }
<p style="align-self: auto">Text</p>
