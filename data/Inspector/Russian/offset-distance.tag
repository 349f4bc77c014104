offset-distance - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The offset-distance CSS property
specifies a position along an offset-path.

Синтаксис:
  offset-distance: <length-percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { offset-distance: 10px; }
<p style="offset-distance: 10px">Text</p>
