border-top-style - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Sets the style of the top border.

Синтаксис:
  border-top-style: <line-style>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-top-style: inherit; }
<p style="border-top-style: inherit">Text</p>
