float - Свойство CSS
====================

Делает элемент плавающим: он прижимается к краю, а текст обтекает его.

Синтаксис:
  float: left | right | none | inline-start | inline-end;

Значения:
  inline-end
  inline-start
  left
  none
  right

Пример:
p { float: inline-end; }
<p style="float: inline-end">Text</p>
