d - Свойство CSS
================

Описание на русском языке не подготовлено. По-английски: The d CSS property defines a path to be
drawn by the SVG path element. If present, it overrides the element's d attribute.

Синтаксис:
  d: none | path(<string>);

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { d: "text"; }
<p style="d: "text"">Text</p>
