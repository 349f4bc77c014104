margin-block - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The margin-block CSS property defines
the logical block start and end margins of an element, which maps to physical margins depending
on the element's writing mode, directionality, and text orientation.

Синтаксис:
  margin-block: <'margin-top'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { margin-block: inherit; }
<p style="margin-block: inherit">Text</p>
