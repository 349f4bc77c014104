container-name - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The container-name CSS property
specifies a list of query container names used by the @container at-rule in a container query.

Синтаксис:
  container-name: none | <custom-ident>+;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { container-name: inherit; }
<p style="container-name: inherit">Text</p>
