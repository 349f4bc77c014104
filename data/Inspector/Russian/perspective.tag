perspective - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Applies the same transform as the
perspective(<number>) transform function, except that it applies only to the positioned or
transformed children of the element, not to the transform on the element itself.

Синтаксис:
  perspective: none | <length>;

Значения:
  none

Пример:
p { perspective: none; }
<p style="perspective: none">Text</p>
