page-break-before - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Defines rules for page breaks before an
element.

Синтаксис:
  page-break-before: auto | always | avoid | left | right | recto | verso;

Значения:
  always
  auto
  avoid
  left
  right

Пример:
p { page-break-before: always; }
<p style="page-break-before: always">Text</p>
