transition-timing-function - Свойство CSS
=========================================

Описание на русском языке не подготовлено. По-английски: Describes how the intermediate values
used during a transition will be calculated.

Синтаксис:
  transition-timing-function: <easing-function>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { transition-timing-function: inherit; }
<p style="transition-timing-function: inherit">Text</p>
