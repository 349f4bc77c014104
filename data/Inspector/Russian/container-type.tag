container-type - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The container-type CSS property is used
to define the type of containment used in a container query.

Синтаксис:
  container-type: normal | [ [ size | inline-size ] || scroll-state ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { container-type: inherit; }
<p style="container-type: inherit">Text</p>
