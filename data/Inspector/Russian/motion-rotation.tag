motion-rotation - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Defines the direction of the element
while positioning along the motion path.

Синтаксис:
  motion-rotation: value;

Значения:
  auto
  reverse

Пример:
p { motion-rotation: auto; }
<p style="motion-rotation: auto">Text</p>
