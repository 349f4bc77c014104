scroll-snap-type-y - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The scroll-snap-type-y CSS property
defines how strictly snap points are enforced on the vertical axis of the scroll container in
case there is one. Specifying any precise animations or physics used to enforce those snap
points is not covered by this property but instead left up to the user agent.

Синтаксис:
  scroll-snap-type-y: none | mandatory | proximity;

Значения:
  none
  mandatory
  proximity

Пример:
p { scroll-snap-type-y: none; }
<p style="scroll-snap-type-y: none">Text</p>
