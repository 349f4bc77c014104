scroll-snap-points-y - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Defines the positioning of snap points
along the y axis of the scroll container it is applied to.

Синтаксис:
  scroll-snap-points-y: none | repeat( <length-percentage> );

Значения:
  none
  repeat()

Пример:
p { scroll-snap-points-y: none; }
<p style="scroll-snap-points-y: none">Text</p>
