border-image - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Shorthand property for setting
'border-image-source', 'border-image-slice', 'border-image-width', 'border-image-outset' and
'border-image-repeat'. Omitted values are set to their initial values.

Синтаксис:
  border-image: <'border-image-source'> || <'border-image-slice'> [ / <'border-image-width'> | / <'border-image-width'>? / <'border-image-outset'> ]? || <'border-image-repeat'>;

Значения:
  auto
  fill
  none
  repeat
  round
  space
  stretch
  url()

Пример:
p { border-image: auto; }
<p style="border-image: auto">Text</p>
