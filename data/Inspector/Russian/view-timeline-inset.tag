view-timeline-inset - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The view-timeline-inset CSS property is
used to specify one or two values representing an adjustment to the position of the scrollport
(see Scroll container for more details) in which the subject element of a named view progress
timeline animation is deemed to be visible. Put another way, this allows you to specify start
and/or end inset (or outset) values that offset the position of the timeline.

Синтаксис:
  view-timeline-inset: [ [ auto | <length-percentage> ]{1,2} ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { view-timeline-inset: 10px; }
<p style="view-timeline-inset: 10px">Text</p>
