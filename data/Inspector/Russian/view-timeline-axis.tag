view-timeline-axis - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The view-timeline-axis CSS property is
used to specify the scrollbar direction that will be used to provide the timeline for a named
view progress timeline animation, which is progressed through based on the change in visibility
of an element (known as the subject) inside a scrollable element (scroller). view-timeline-axis
is set on the subject. See CSS scroll-driven animations for more details.

Синтаксис:
  view-timeline-axis: [ block | inline | x | y ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { view-timeline-axis: inherit; }
<p style="view-timeline-axis: inherit">Text</p>
