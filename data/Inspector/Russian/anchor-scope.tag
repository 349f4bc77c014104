anchor-scope - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: This property scopes the specified
anchor names, and lookups for these anchor names, to this element’s subtree

Синтаксис:
  anchor-scope: none | all | <dashed-ident>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { anchor-scope: inherit; }
<p style="anchor-scope: inherit">Text</p>
