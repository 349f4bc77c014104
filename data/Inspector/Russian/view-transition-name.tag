view-transition-name - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The view-transition-name CSS property
provides the selected element with a distinct identifying name (a custom-ident) and causes it to
participate in a separate view transition from the root view transition — or no view transition
if the none value is specified.

Синтаксис:
  view-transition-name: none | <custom-ident> | match-element;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { view-transition-name: inherit; }
<p style="view-transition-name: inherit">Text</p>
