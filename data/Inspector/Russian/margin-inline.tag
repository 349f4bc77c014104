margin-inline - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The margin-inline CSS property defines
the logical inline start and end margins of an element, which maps to physical margins depending
on the element's writing mode, directionality, and text orientation.

Синтаксис:
  margin-inline: <'margin-top'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { margin-inline: inherit; }
<p style="margin-inline: inherit">Text</p>
