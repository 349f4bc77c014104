scrollbar-gutter - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The scrollbar-gutter CSS property
allows authors to reserve space for the scrollbar, preventing unwanted layout changes as the
content grows while also avoiding unnecessary visuals when scrolling isn't needed.

Синтаксис:
  scrollbar-gutter: auto | stable && both-edges?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-gutter: inherit; }
<p style="scrollbar-gutter: inherit">Text</p>
