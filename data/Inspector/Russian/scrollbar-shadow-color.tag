scrollbar-shadow-color - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the bottom and
right edges of the scroll box and scroll arrows of a scroll bar.

Синтаксис:
  scrollbar-shadow-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-shadow-color: inherit; }
<p style="scrollbar-shadow-color: inherit">Text</p>
