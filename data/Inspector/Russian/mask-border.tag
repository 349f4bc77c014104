mask-border - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: The mask-border CSS property lets you
create a mask along the edge of an element's border. This property is a shorthand for
mask-border-source, mask-border-slice, mask-border-width, mask-border-outset,
mask-border-repeat, and mask-border-mode. As with all shorthand properties, any omitted
sub-values will be set to their initial value.

Синтаксис:
  mask-border: <'mask-border-source'> || <'mask-border-slice'> [ / <'mask-border-width'>? [ / <'mask-border-outset'> ]? ]? || <'mask-border-repeat'> || <'mask-border-mode'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-border: inherit; }
<p style="mask-border: inherit">Text</p>
