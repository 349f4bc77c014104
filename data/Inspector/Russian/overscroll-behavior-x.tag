overscroll-behavior-x - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The overscroll-behavior-x CSS property
is allows you to control the browser's scroll overflow behavior — what happens when the boundary
of a scrolling area is reached — in the x axis direction.

Синтаксис:
  overscroll-behavior-x: contain | none | auto;

Значения:
  contain
  none
  auto

Пример:
p { overscroll-behavior-x: contain; }
<p style="overscroll-behavior-x: contain">Text</p>
