scrollbar-highlight-color - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the top and
left edges of the scroll box and scroll arrows of a scroll bar.

Синтаксис:
  scrollbar-highlight-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-highlight-color: inherit; }
<p style="scrollbar-highlight-color: inherit">Text</p>
