padding-inline - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The padding-inline CSS property defines
the logical inline start and end padding of an element, which maps to physical padding
properties depending on the element's writing mode, directionality, and text orientation.

Синтаксис:
  padding-inline: <'padding-top'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-inline: inherit; }
<p style="padding-inline: inherit">Text</p>
