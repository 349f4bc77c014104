background-size - Свойство CSS
==============================

Размер фонового изображения.

Синтаксис:
  background-size: <bg-size>#;

Значения:
  auto
  contain
  cover

Пример:
p { background-size: auto; }
<p style="background-size: auto">Text</p>
