outline - Свойство CSS
======================

Контур вокруг элемента, не занимающий места (например, рамка фокуса).

Синтаксис:
  outline: <'outline-width'> || <'outline-style'> || <'outline-color'>;

Значения:
  auto
  invert

Пример:
p { outline: auto; }
<p style="outline: auto">Text</p>
