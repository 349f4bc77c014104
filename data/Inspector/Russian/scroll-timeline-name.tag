scroll-timeline-name - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Defines a name that can be used to
identify an element as the source of a scroll-timeline.

Синтаксис:
  scroll-timeline-name: [ none | <dashed-ident> ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-timeline-name: inherit; }
<p style="scroll-timeline-name: inherit">Text</p>
