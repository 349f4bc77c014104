break-inside - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Describes the page/column/region break
behavior inside the principal box.

Синтаксис:
  break-inside: auto | avoid | avoid-page | avoid-column | avoid-region;

Значения:
  auto
  avoid
  avoid-column
  avoid-page

Пример:
p { break-inside: auto; }
<p style="break-inside: auto">Text</p>
