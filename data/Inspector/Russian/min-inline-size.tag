min-inline-size - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Minimal size of an element in the
direction specified by 'writing-mode'.

Синтаксис:
  min-inline-size: <'min-width'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { min-inline-size: inherit; }
<p style="min-inline-size: inherit">Text</p>
