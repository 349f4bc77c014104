scroll-margin-inline-end - Свойство CSS
=======================================

Описание на русском языке не подготовлено. По-английски: The scroll-margin-inline-end property
defines the margin of the scroll snap area at the end of the inline dimension that is used for
snapping this box to the snapport. The scroll snap area is determined by taking the transformed
border box, finding its rectangular bounding box (axis-aligned in the scroll container’s
coordinate space), then adding the specified outsets.

Синтаксис:
  scroll-margin-inline-end: <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-margin-inline-end: 10px; }
<p style="scroll-margin-inline-end: 10px">Text</p>
