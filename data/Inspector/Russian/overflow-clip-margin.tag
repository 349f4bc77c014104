overflow-clip-margin - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The overflow-clip-margin CSS property
determines how far outside its bounds an element with overflow: clip may be painted before being
clipped.

Синтаксис:
  overflow-clip-margin: <visual-box> || <length [0,infinity]>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { overflow-clip-margin: 10px; }
<p style="overflow-clip-margin: 10px">Text</p>
