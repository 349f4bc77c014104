overscroll-behavior - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The overscroll-behavior CSS property is
shorthand for the overscroll-behavior-x and overscroll-behavior-y properties, which allow you to
control the browser's scroll overflow behavior — what happens when the boundary of a scrolling
area is reached.

Синтаксис:
  overscroll-behavior: [ contain | none | auto ]{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { overscroll-behavior: inherit; }
<p style="overscroll-behavior: inherit">Text</p>
