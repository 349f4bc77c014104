position-try-fallbacks - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: The position-try-fallbacks CSS property
enables you to specify a list of one or more alternative position try fallback options for
anchor-positioned elements to be placed relative to their associated anchor elements. When the
element would otherwise overflow its inset-modified containing block, the browser will try
placing the positioned element in these different fallback positions, in the order provided,
until it finds a value that stops it from overflowing its container or the viewport.

Синтаксис:
  position-try-fallbacks: none | [ [<dashed-ident> || <try-tactic>] | <'position-area'> ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { position-try-fallbacks: inherit; }
<p style="position-try-fallbacks: inherit">Text</p>
