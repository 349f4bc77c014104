padding-block - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The padding-block CSS property defines
the logical block start and end padding of an element, which maps to physical padding properties
depending on the element's writing mode, directionality, and text orientation.

Синтаксис:
  padding-block: <'padding-top'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-block: inherit; }
<p style="padding-block: inherit">Text</p>
