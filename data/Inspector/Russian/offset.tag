offset - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: The offset CSS property is a shorthand
property for animating an element along a defined path.

Синтаксис:
  offset: [ <'offset-position'>? [ <'offset-path'> [ <'offset-distance'> || <'offset-rotate'> ]? ]? ]! [ / <'offset-anchor'> ]?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { offset: inherit; }
<p style="offset: inherit">Text</p>
