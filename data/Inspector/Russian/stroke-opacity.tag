stroke-opacity - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Specifies the opacity of the painting
operation used to stroke the current object.

Синтаксис:
  stroke-opacity: <'opacity'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stroke-opacity: inherit; }
<p style="stroke-opacity: inherit">Text</p>
