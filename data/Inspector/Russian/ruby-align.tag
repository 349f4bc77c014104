ruby-align - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Specifies how text is distributed
within the various ruby boxes when their contents do not exactly fill their respective boxes.

Синтаксис:
  ruby-align: start | center | space-between | space-around;

Значения:
  auto
  center
  distribute-letter
  distribute-space
  left
  line-edge
  right
  start
  space-between
  space-around

Пример:
p { ruby-align: auto; }
<p style="ruby-align: auto">Text</p>
