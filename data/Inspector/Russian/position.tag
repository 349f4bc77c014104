position - Свойство CSS
=======================

Способ позиционирования: обычный поток, относительное, абсолютное, фиксированное, липкое.

Синтаксис:
  position: static | relative | absolute | sticky | fixed;

Значения:
  absolute
  fixed
  relative
  static
  sticky

Пример:
p { position: absolute; }
<p style="position: absolute">Text</p>
