all - Свойство CSS
==================

Описание на русском языке не подготовлено. По-английски: Shorthand that resets all properties
except 'direction' and 'unicode-bidi'.

Синтаксис:
  all: initial | inherit | unset | revert | revert-layer;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { all: inherit; }
<p style="all: inherit">Text</p>
