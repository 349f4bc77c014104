box-sizing - Свойство CSS
=========================

Входят ли поля и рамка в заданные ширину и высоту.

Синтаксис:
  box-sizing: content-box | border-box;

Значения:
  border-box
  content-box

Пример:
p { box-sizing: border-box; }
<p style="box-sizing: border-box">Text</p>
