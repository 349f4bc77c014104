border-bottom-color - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Sets the color of the bottom border.

Синтаксис:
  border-bottom-color: <'border-top-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-bottom-color: inherit; }
<p style="border-bottom-color: inherit">Text</p>
