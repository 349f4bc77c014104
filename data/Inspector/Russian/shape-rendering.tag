shape-rendering - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Provides hints about what tradeoffs to
make as it renders vector graphics elements such as <path> elements and basic shapes such as
circles and rectangles.

Синтаксис:
  shape-rendering: auto | optimizeSpeed | crispEdges | geometricPrecision;

Значения:
  auto
  crispEdges
  geometricPrecision
  optimizeSpeed

Пример:
p { shape-rendering: auto; }
<p style="shape-rendering: auto">Text</p>
