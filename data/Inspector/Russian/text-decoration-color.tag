text-decoration-color - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Specifies the color of text decoration
(underlines overlines, and line-throughs) set on the element with text-decoration-line.

Синтаксис:
  text-decoration-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-decoration-color: navy; }
<p style="text-decoration-color: navy">Text</p>
