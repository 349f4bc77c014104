position-anchor - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The position-anchor property defines
the default anchor specifier for all anchor functions on the element, allowing multiple elements
to use the same set of anchor functions (and position options lists!) while changing which
anchor element each is referring to.

Синтаксис:
  position-anchor: auto | none | <anchor-name>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { position-anchor: inherit; }
<p style="position-anchor: inherit">Text</p>
