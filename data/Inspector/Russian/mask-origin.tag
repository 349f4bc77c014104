mask-origin - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Specifies the mask positioning area.

Синтаксис:
  mask-origin: <coord-box>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-origin: inherit; }
<p style="mask-origin: inherit">Text</p>
