view-transition-class - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The view-transition-class CSS property
provides the selected elements with an identifying class (a custom-ident), providing an
additional method of styling the view transitions for those elements.

Синтаксис:
  view-transition-class: none | <custom-ident>+;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { view-transition-class: inherit; }
<p style="view-transition-class: inherit">Text</p>
