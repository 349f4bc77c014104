mask-position - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Specifies how mask layer images are
positioned.

Синтаксис:
  mask-position: <position>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-position: inherit; }
<p style="mask-position: inherit">Text</p>
