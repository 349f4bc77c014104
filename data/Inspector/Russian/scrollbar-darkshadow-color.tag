scrollbar-darkshadow-color - Свойство CSS
=========================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the gutter of a
scroll bar.

Синтаксис:
  scrollbar-darkshadow-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-darkshadow-color: inherit; }
<p style="scrollbar-darkshadow-color: inherit">Text</p>
