text-rendering - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The creator of SVG content might want
to provide a hint to the implementation about what tradeoffs to make as it renders text. The
'text-rendering' property provides these hints.

Синтаксис:
  text-rendering: auto | optimizeSpeed | optimizeLegibility | geometricPrecision;

Значения:
  auto
  geometricPrecision
  optimizeLegibility
  optimizeSpeed

Пример:
p { text-rendering: auto; }
<p style="text-rendering: auto">Text</p>
