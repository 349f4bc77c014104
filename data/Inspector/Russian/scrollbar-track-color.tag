scrollbar-track-color - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the track
element of a scroll bar.

Синтаксис:
  scrollbar-track-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-track-color: inherit; }
<p style="scrollbar-track-color: inherit">Text</p>
