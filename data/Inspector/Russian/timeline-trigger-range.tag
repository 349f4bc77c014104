timeline-trigger-range - Свойство CSS
=====================================



Синтаксис:
  timeline-trigger-range: [ <'timeline-trigger-range-start'> <'timeline-trigger-range-end'>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-range: inherit; }
<p style="timeline-trigger-range: inherit">Text</p>
