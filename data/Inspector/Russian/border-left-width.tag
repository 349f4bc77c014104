border-left-width - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Sets the thickness of the left border.

Синтаксис:
  border-left-width: <line-width>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-left-width: inherit; }
<p style="border-left-width: inherit">Text</p>
