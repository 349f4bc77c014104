color-scheme - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The color-scheme CSS property allows an
element to indicate which color schemes it can comfortably be rendered in.

Синтаксис:
  color-scheme: normal | [ light | dark | <custom-ident> ]+ && only?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { color-scheme: inherit; }
<p style="color-scheme: inherit">Text</p>
