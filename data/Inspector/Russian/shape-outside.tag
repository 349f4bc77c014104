shape-outside - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Specifies an orthogonal rotation to be
applied to an image before it is laid out.

Синтаксис:
  shape-outside: none | [ <shape-box> || <basic-shape> ] | <image>;

Значения:
  margin-box
  none

Пример:
p { shape-outside: margin-box; }
<p style="shape-outside: margin-box">Text</p>
