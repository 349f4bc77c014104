timeline-trigger-source - Свойство CSS
======================================



Синтаксис:
  timeline-trigger-source: <single-animation-timeline>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-source: inherit; }
<p style="timeline-trigger-source: inherit">Text</p>
