timeline-trigger-exit-range - Свойство CSS
==========================================



Синтаксис:
  timeline-trigger-exit-range: [ <'timeline-trigger-exit-range-start'> <'timeline-trigger-exit-range-end'>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-exit-range: inherit; }
<p style="timeline-trigger-exit-range: inherit">Text</p>
