animation-timeline - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Specifies the names of one or more
@scroll-timeline at-rules to describe the element's scroll animations.

Синтаксис:
  animation-timeline: <single-animation-timeline>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-timeline: inherit; }
<p style="animation-timeline: inherit">Text</p>
