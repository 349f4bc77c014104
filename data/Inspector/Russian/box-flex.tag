box-flex - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: The -moz-box-flex and -webkit-box-flex
CSS properties specify how a -moz-box or -webkit-box grows to fill the box that contains it, in
the direction of the containing box's layout.

Синтаксис:
  box-flex: <number>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { box-flex: 1; }
<p style="box-flex: 1">Text</p>
