scrollbar-arrow-color - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the arrow
elements of a scroll arrow.

Синтаксис:
  scrollbar-arrow-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-arrow-color: inherit; }
<p style="scrollbar-arrow-color: inherit">Text</p>
