scroll-snap-points-x - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Defines the positioning of snap points
along the x axis of the scroll container it is applied to.

Синтаксис:
  scroll-snap-points-x: none | repeat( <length-percentage> );

Значения:
  none
  repeat()

Пример:
p { scroll-snap-points-x: none; }
<p style="scroll-snap-points-x: none">Text</p>
