scroll-margin-bottom - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The scroll-margin-bottom property
defines the bottom margin of the scroll snap area that is used for snapping this box to the
snapport. The scroll snap area is determined by taking the transformed border box, finding its
rectangular bounding box (axis-aligned in the scroll container’s coordinate space), then adding
the specified outsets.

Синтаксис:
  scroll-margin-bottom: <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-margin-bottom: 10px; }
<p style="scroll-margin-bottom: 10px">Text</p>
