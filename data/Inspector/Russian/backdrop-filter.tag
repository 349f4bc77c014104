backdrop-filter - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The backdrop-filter CSS property lets
you apply graphical effects such as blurring or color shifting to the area behind an element.
Because it applies to everything behind the element, to see the effect you must make the element
or its background at least partially transparent.

Синтаксис:
  backdrop-filter: none | <filter-value-list>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { backdrop-filter: inherit; }
<p style="backdrop-filter: inherit">Text</p>
