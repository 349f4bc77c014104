direction - Свойство CSS
========================

Направление текста.

Синтаксис:
  direction: ltr | rtl;

Значения:
  ltr
  rtl

Пример:
p { direction: ltr; }
<p style="direction: ltr">Text</p>
