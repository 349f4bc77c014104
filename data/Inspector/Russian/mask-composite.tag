mask-composite - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The mask-composite CSS property
represents a compositing operation used on the current mask layer with the mask layers below it.

Синтаксис:
  mask-composite: <compositing-operator>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-composite: inherit; }
<p style="mask-composite: inherit">Text</p>
