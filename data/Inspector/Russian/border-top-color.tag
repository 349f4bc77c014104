border-top-color - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Sets the color of the top border.

Синтаксис:
  border-top-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-top-color: navy; }
<p style="border-top-color: navy">Text</p>
