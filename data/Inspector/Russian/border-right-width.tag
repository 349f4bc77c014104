border-right-width - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Sets the thickness of the right border.

Синтаксис:
  border-right-width: <line-width>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-right-width: inherit; }
<p style="border-right-width: inherit">Text</p>
