masonry-auto-flow - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The masonry-auto-flow CSS property
modifies how items are placed when using masonry in CSS Grid Layout.

Синтаксис:
  masonry-auto-flow: [ pack | next ] || [ definite-first | ordered ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { masonry-auto-flow: inherit; }
<p style="masonry-auto-flow: inherit">Text</p>
