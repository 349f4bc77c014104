view-timeline - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The view-timeline CSS shorthand
property is used to define a named view progress timeline, which is progressed through based on
the change in visibility of an element (known as the subject) inside a scrollable element
(scroller). view-timeline is set on the subject.

Синтаксис:
  view-timeline: [ <'view-timeline-name'> [ <'view-timeline-axis'> || <'view-timeline-inset'> ]? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { view-timeline: inherit; }
<p style="view-timeline: inherit">Text</p>
