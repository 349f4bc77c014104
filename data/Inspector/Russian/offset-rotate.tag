offset-rotate - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The offset-rotate CSS property defines
the direction of the element while positioning along the offset path.

Синтаксис:
  offset-rotate: [ auto | reverse ] || <angle>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { offset-rotate: 45deg; }
<p style="offset-rotate: 45deg">Text</p>
