page - Свойство CSS
===================

Описание на русском языке не подготовлено. По-английски: The page CSS property is used to
specify the named page, a specific type of page defined by the @page at-rule.

Синтаксис:
  page: auto | <custom-ident>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { page: inherit; }
<p style="page: inherit">Text</p>
