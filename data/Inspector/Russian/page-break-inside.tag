page-break-inside - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Defines rules for page breaks inside an
element.

Синтаксис:
  page-break-inside: auto | avoid;

Значения:
  auto
  avoid

Пример:
p { page-break-inside: auto; }
<p style="page-break-inside: auto">Text</p>
