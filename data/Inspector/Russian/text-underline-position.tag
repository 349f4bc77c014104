text-underline-position - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Sets the position of an underline
specified on the same element: it does not affect underlines specified by ancestor elements.
This property is typically used in vertical writing contexts such as in Japanese documents where
it often desired to have the underline appear 'over' (to the right of) the affected run of text

Синтаксис:
  text-underline-position: auto | from-font | [ under || [ left | right ] ];

Значения:
  above
  auto
  below

Пример:
p { text-underline-position: above; }
<p style="text-underline-position: above">Text</p>
