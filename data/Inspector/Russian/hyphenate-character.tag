hyphenate-character - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: A hyphenate character used at the end
of a line.

Синтаксис:
  hyphenate-character: auto | <string>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { hyphenate-character: "text"; }
<p style="hyphenate-character: "text"">Text</p>
