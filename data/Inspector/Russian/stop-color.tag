stop-color - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Indicates what color to use at that
gradient stop.

Синтаксис:
  stop-color: <'color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stop-color: inherit; }
<p style="stop-color: inherit">Text</p>
