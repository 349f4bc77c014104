letter-spacing - Свойство CSS
=============================

Расстояние между буквами.

Синтаксис:
  letter-spacing: normal | <length>;

Значения:
  normal

Пример:
p { letter-spacing: normal; }
<p style="letter-spacing: normal">Text</p>
