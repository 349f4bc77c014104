justify-items - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Defines the default justify-self for
all items of the box, giving them the default way of justifying each box along the appropriate
axis

Синтаксис:
  justify-items: normal | stretch | <baseline-position> | <overflow-position>? [ <self-position> | left | right ] | legacy | legacy && [ left | right | center ] | anchor-center;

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
  safe
  unsafe
  legacy

Пример:
p { justify-items: auto; }
<p style="justify-items: auto">Text</p>
