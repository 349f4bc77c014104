mask - Свойство CSS
===================

Описание на русском языке не подготовлено. По-английски: The mask CSS property alters the
visibility of an element by either partially or fully hiding it. This is accomplished by either
masking or clipping the image at specific points.

Синтаксис:
  mask: <mask-layer>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask: inherit; }
<p style="mask: inherit">Text</p>
