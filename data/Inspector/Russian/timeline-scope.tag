timeline-scope - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The timeline-scope CSS property
modifies the scope of a named animation timeline.

Синтаксис:
  timeline-scope: none | <dashed-ident>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-scope: inherit; }
<p style="timeline-scope: inherit">Text</p>
