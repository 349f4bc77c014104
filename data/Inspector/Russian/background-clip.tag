background-clip - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Determines the background painting
area.

Синтаксис:
  background-clip: <bg-clip>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { background-clip: inherit; }
<p style="background-clip: inherit">Text</p>
