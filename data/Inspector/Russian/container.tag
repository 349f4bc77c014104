container - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The container shorthand CSS property
establishes the element as a query container and specifies the name or name for the containment
context used in a container query.

Синтаксис:
  container: <'container-name'> [ / <'container-type'> ]?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { container: inherit; }
<p style="container: inherit">Text</p>
