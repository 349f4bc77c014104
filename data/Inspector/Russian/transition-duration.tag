transition-duration - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Specifies how long the transition from
the old value to the new value should take.

Синтаксис:
  transition-duration: <time>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { transition-duration: 1s; }
<p style="transition-duration: 1s">Text</p>
