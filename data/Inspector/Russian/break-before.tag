break-before - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Describes the page/column/region break
behavior before the generated box.

Синтаксис:
  break-before: auto | avoid | always | all | avoid-page | page | left | right | recto | verso | avoid-column | column | avoid-region | region;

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
p { break-before: always; }
<p style="break-before: always">Text</p>
