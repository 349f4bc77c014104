scroll-timeline - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Defines a name that can be used to
identify the source element of a scroll timeline, along with the scrollbar axis that should
provide the timeline.

Синтаксис:
  scroll-timeline: [ <'scroll-timeline-name'> <'scroll-timeline-axis'>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-timeline: inherit; }
<p style="scroll-timeline: inherit">Text</p>
