border-right-color - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Sets the color of the right border.

Синтаксис:
  border-right-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-right-color: navy; }
<p style="border-right-color: navy">Text</p>
