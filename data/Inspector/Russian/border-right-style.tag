border-right-style - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Sets the style of the right border.

Синтаксис:
  border-right-style: <line-style>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-right-style: inherit; }
<p style="border-right-style: inherit">Text</p>
