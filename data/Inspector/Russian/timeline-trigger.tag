timeline-trigger - Свойство CSS
===============================



Синтаксис:
  timeline-trigger: none | [ <'timeline-trigger-name'> <'timeline-trigger-source'> <'timeline-trigger-range'> [ '/' <'timeline-trigger-exit-range'> ]? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger: inherit; }
<p style="timeline-trigger: inherit">Text</p>
