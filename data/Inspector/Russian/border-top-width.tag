border-top-width - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Sets the thickness of the top border.

Синтаксис:
  border-top-width: <line-width>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-top-width: inherit; }
<p style="border-top-width: inherit">Text</p>
