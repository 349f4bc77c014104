font-smooth - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: The font-smooth CSS property controls
the application of anti-aliasing when fonts are rendered.

Синтаксис:
  font-smooth: auto | never | always | <absolute-size> | <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { font-smooth: 10px; }
<p style="font-smooth: 10px">Text</p>
