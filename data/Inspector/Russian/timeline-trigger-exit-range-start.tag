timeline-trigger-exit-range-start - Свойство CSS
================================================



Синтаксис:
  timeline-trigger-exit-range-start: [ auto | normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-exit-range-start: 10px; }
<p style="timeline-trigger-exit-range-start: 10px">Text</p>
