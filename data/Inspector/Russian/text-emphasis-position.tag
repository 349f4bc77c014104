text-emphasis-position - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: The text-emphasis-position CSS property
describes where emphasis marks are drawn at. The effect of emphasis marks on the line height is
the same as for ruby text: if there isn't enough place, the line height is increased.

Синтаксис:
  text-emphasis-position: auto | [ over | under ] && [ right | left ]?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-emphasis-position: inherit; }
<p style="text-emphasis-position: inherit">Text</p>
