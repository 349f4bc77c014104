text-decoration-thickness - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: The text-decoration-thickness CSS
property sets the thickness, or width, of the decoration line that is used on text in an
element, such as a line-through, underline, or overline.

Синтаксис:
  text-decoration-thickness: auto | from-font | <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-decoration-thickness: 10px; }
<p style="text-decoration-thickness: 10px">Text</p>
