view-timeline-name - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The view-timeline-name CSS property is
used to define the name of a named view progress timeline, which is progressed through based on
the change in visibility of an element (known as the subject) inside a scrollable element
(scroller). view-timeline is set on the subject.

Синтаксис:
  view-timeline-name: [ none | <dashed-ident> ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { view-timeline-name: inherit; }
<p style="view-timeline-name: inherit">Text</p>
