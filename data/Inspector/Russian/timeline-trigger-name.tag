timeline-trigger-name - Свойство CSS
====================================



Синтаксис:
  timeline-trigger-name: none | <dashed-ident>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-name: inherit; }
<p style="timeline-trigger-name: inherit">Text</p>
