clear - Свойство CSS
====================

Запрещает обтекание элемента плавающими блоками с указанной стороны.

Синтаксис:
  clear: none | left | right | both | inline-start | inline-end;

Значения:
  both
  left
  none
  right

Пример:
p { clear: both; }
<p style="clear: both">Text</p>
