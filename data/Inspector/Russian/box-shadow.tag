box-shadow - Свойство CSS
=========================

Тень элемента.

Синтаксис:
  box-shadow: none | <shadow>#;

Значения:
  inset
  none

Пример:
p { box-shadow: 2px 2px 4px gray; }
<p style="box-shadow: 2px 2px 4px gray">Text</p>
