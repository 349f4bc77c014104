scrollbar-color - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The scrollbar-color CSS property sets
the color of the scrollbar track and thumb.

Синтаксис:
  scrollbar-color: auto | <color>{2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-color: navy; }
<p style="scrollbar-color: navy">Text</p>
