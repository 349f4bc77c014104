accent-color - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Sets the color of the elements accent

Синтаксис:
  accent-color: auto | <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { accent-color: navy; }
<p style="accent-color: navy">Text</p>
