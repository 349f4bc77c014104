border-left-color - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Sets the color of the left border.

Синтаксис:
  border-left-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-left-color: navy; }
<p style="border-left-color: navy">Text</p>
