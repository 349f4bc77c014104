animation-delay - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Defines when the animation will start.

Синтаксис:
  animation-delay: <time>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-delay: 1s; }
<p style="animation-delay: 1s">Text</p>
