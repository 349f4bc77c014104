text-underline-offset - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The text-underline-offset CSS property
sets the offset distance of an underline text decoration line (applied using text-decoration)
from its original position.

Синтаксис:
  text-underline-offset: auto | <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-underline-offset: 10px; }
<p style="text-underline-offset: 10px">Text</p>
