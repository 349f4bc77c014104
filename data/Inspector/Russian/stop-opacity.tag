stop-opacity - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Defines the opacity of a given gradient
stop.

Синтаксис:
  stop-opacity: <'opacity'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stop-opacity: inherit; }
<p style="stop-opacity: inherit">Text</p>
