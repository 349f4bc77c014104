timeline-trigger-range-end - Свойство CSS
=========================================



Синтаксис:
  timeline-trigger-range-end: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-range-end: 10px; }
<p style="timeline-trigger-range-end: 10px">Text</p>
