orphans - Свойство CSS
======================

Описание на русском языке не подготовлено. По-английски: Specifies the minimum number of line
boxes in a block container that must be left in a fragment before a fragmentation break.

Синтаксис:
  orphans: <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { orphans: 2; }
<p style="orphans: 2">Text</p>
