anchor-name - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: The anchor-name property declares that
an element is an anchor element, and gives it a list of anchor names to be targeted by.

Синтаксис:
  anchor-name: none | <dashed-ident>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { anchor-name: inherit; }
<p style="anchor-name: inherit">Text</p>
