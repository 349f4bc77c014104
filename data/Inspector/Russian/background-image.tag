background-image - Свойство CSS
===============================

Фоновое изображение или градиент.

Синтаксис:
  background-image: <bg-image>#;

Значения:
  none

Пример:
p { background-image: url(back.png); }
<p style="background-image: url(back.png)">Text</p>
