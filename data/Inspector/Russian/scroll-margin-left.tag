scroll-margin-left - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The scroll-margin-left property defines
the left margin of the scroll snap area that is used for snapping this box to the snapport. The
scroll snap area is determined by taking the transformed border box, finding its rectangular
bounding box (axis-aligned in the scroll container’s coordinate space), then adding the
specified outsets.

Синтаксис:
  scroll-margin-left: <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-margin-left: 10px; }
<p style="scroll-margin-left: 10px">Text</p>
