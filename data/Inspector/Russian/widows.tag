widows - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Specifies the minimum number of line
boxes of a block container that must be left in a fragment after a break.

Синтаксис:
  widows: <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { widows: 2; }
<p style="widows: 2">Text</p>
