transition-delay - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Defines when the transition will start.
It allows a transition to begin execution some period of time from when it is applied.

Синтаксис:
  transition-delay: <time>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { transition-delay: 1s; }
<p style="transition-delay: 1s">Text</p>
