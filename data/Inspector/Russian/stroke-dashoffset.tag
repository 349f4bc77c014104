stroke-dashoffset - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Specifies the distance into the dash
pattern to start the dash.

Синтаксис:
  stroke-dashoffset: <length-percentage> | <number>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stroke-dashoffset: 10px; }
<p style="stroke-dashoffset: 10px">Text</p>
