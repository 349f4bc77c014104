min-block-size - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Minimal size of an element in the
direction opposite that of the direction specified by 'writing-mode'.

Синтаксис:
  min-block-size: <'min-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { min-block-size: inherit; }
<p style="min-block-size: inherit">Text</p>
