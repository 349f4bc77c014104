break-after - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Describes the page/column/region break
behavior after the generated box.

Синтаксис:
  break-after: auto | avoid | always | all | avoid-page | page | left | right | recto | verso | avoid-column | column | avoid-region | region;

Значения:
  always
  auto
  avoid
  avoid-column
  avoid-page
  column
  left
  page
  right

Пример:
p { break-after: always; }
<p style="break-after: always">Text</p>
