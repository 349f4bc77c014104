text-shadow - Свойство CSS
==========================

Тень текста.

Синтаксис:
  text-shadow: none | <shadow-t>#;

Значения:
  none

Пример:
p { text-shadow: 1px 1px 2px gray; }
<p style="text-shadow: 1px 1px 2px gray">Text</p>
