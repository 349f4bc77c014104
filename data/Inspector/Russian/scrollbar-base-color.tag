scrollbar-base-color - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the main
elements of a scroll bar, which include the scroll box, track, and scroll arrows.

Синтаксис:
  scrollbar-base-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-base-color: inherit; }
<p style="scrollbar-base-color: inherit">Text</p>
