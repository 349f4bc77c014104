border-bottom-width - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Sets the thickness of the bottom
border.

Синтаксис:
  border-bottom-width: <line-width>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-bottom-width: inherit; }
<p style="border-bottom-width: inherit">Text</p>
