overscroll-behavior-y - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The overscroll-behavior-y CSS property
is allows you to control the browser's scroll overflow behavior — what happens when the boundary
of a scrolling area is reached — in the y axis direction.

Синтаксис:
  overscroll-behavior-y: contain | none | auto;

Значения:
  contain
  none
  auto

Пример:
p { overscroll-behavior-y: contain; }
<p style="overscroll-behavior-y: contain">Text</p>
