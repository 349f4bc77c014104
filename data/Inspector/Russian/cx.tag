cx - Свойство CSS
=================

Описание на русском языке не подготовлено. По-английски: The cx CSS property defines the x-axis
center point of an SVG circle or ellipse element. If present, it overrides the element's cx
attribute.

Синтаксис:
  cx: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { cx: 10px; }
<p style="cx: 10px">Text</p>
