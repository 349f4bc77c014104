page-break-after - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Defines rules for page breaks after an
element.

Синтаксис:
  page-break-after: auto | always | avoid | left | right | recto | verso;

Значения:
  always
  auto
  avoid
  left
  right

Пример:
p { page-break-after: always; }
<p style="page-break-after: always">Text</p>
