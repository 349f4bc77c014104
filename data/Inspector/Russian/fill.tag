fill - Свойство CSS
===================

Описание на русском языке не подготовлено. По-английски: Paints the interior of the given
graphical element.

Синтаксис:
  fill: <paint>;

Значения:
  url()
  none

Пример:
p { fill: none; }
<p style="fill: none">Text</p>
