text-align - Свойство CSS
=========================

Горизонтальное выравнивание текста.

Синтаксис:
  text-align: start | end | left | right | center | justify | match-parent;

Значения:
  center
  end
  justify
  left
  right
  start

Пример:
p { text-align: center; }
<p style="text-align: center">Text</p>
