filter - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Processes an element's rendering before
it is displayed in the document, by applying one or more filter effects.

Синтаксис:
  filter: none | <filter-value-list>;

Значения:
  none
  blur()
  brightness()
  contrast()
  drop-shadow()
  grayscale()
  hue-rotate()
  invert()
  opacity()
  saturate()
  sepia()
  url()

Пример:
p { filter: none; }
<p style="filter: none">Text</p>
