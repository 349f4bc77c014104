perspective-origin - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Establishes the origin for the
perspective property. It effectively sets the X and Y position at which the viewer appears to be
looking at the children of the element.

Синтаксис:
  perspective-origin: <position>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { perspective-origin: inherit; }
<p style="perspective-origin: inherit">Text</p>
