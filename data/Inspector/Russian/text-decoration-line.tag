text-decoration-line - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Specifies what line decorations, if
any, are added to the element.

Синтаксис:
  text-decoration-line: none | [ underline || overline || line-through || blink ] | spelling-error | grammar-error;

Значения:
  line-through
  none
  overline
  underline

Пример:
p { text-decoration-line: line-through; }
<p style="text-decoration-line: line-through">Text</p>
