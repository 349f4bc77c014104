text-emphasis-color - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The text-emphasis-color CSS property
defines the color used to draw emphasis marks on text being rendered in the HTML document. This
value can also be set and reset using the text-emphasis shorthand.

Синтаксис:
  text-emphasis-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-emphasis-color: navy; }
<p style="text-emphasis-color: navy">Text</p>
