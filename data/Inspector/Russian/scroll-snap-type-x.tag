scroll-snap-type-x - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The scroll-snap-type-x CSS property
defines how strictly snap points are enforced on the horizontal axis of the scroll container in
case there is one. Specifying any precise animations or physics used to enforce those snap
points is not covered by this property but instead left up to the user agent.

Синтаксис:
  scroll-snap-type-x: none | mandatory | proximity;

Значения:
  none
  mandatory
  proximity

Пример:
p { scroll-snap-type-x: none; }
<p style="scroll-snap-type-x: none">Text</p>
