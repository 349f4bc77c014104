border-left-style - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Sets the style of the left border.

Синтаксис:
  border-left-style: <line-style>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-left-style: inherit; }
<p style="border-left-style: inherit">Text</p>
