scrollbar-face-color - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the scroll box
and scroll arrows of a scroll bar.

Синтаксис:
  scrollbar-face-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-face-color: inherit; }
<p style="scrollbar-face-color: inherit">Text</p>
