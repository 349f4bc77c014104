offset-anchor - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Defines an anchor point of the box
positioned along the path. The anchor point specifies the point of the box which is to be
considered as the point that is moved along the path.

Синтаксис:
  offset-anchor: auto | <position>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { offset-anchor: inherit; }
<p style="offset-anchor: inherit">Text</p>
