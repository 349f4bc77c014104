border-bottom-style - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Sets the style of the bottom border.

Синтаксис:
  border-bottom-style: <line-style>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-bottom-style: inherit; }
<p style="border-bottom-style: inherit">Text</p>
