justify-self - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Defines the way of justifying a box
inside its container along the appropriate axis.

Синтаксис:
  justify-self: auto | normal | stretch | <baseline-position> | <overflow-position>? [ <self-position> | left | right ] | anchor-center;

Значения:
  auto
  normal
  end
  start
  flex-end
  flex-start
  self-end
  self-start
  center
  left
  right
  baseline
  first baseline
  last baseline
  stretch
  save
  unsave

Пример:
p { justify-self: auto; }
<p style="justify-self: auto">Text</p>
