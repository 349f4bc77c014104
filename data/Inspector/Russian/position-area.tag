position-area - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The position-area CSS property enables
an anchor-positioned element to be positioned relative to the edges of its associated anchor
element by placing the positioned element on one or more tiles of an implicit 3x3 grid, where
the anchoring element is the center cell.

Синтаксис:
  position-area: none | <position-area>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { position-area: inherit; }
<p style="position-area: inherit">Text</p>
