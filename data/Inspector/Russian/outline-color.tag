outline-color - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The color of the outline.

Синтаксис:
  outline-color: auto | <color>;

Значения:
  invert

Пример:
p { outline-color: invert; }
<p style="outline-color: invert">Text</p>
