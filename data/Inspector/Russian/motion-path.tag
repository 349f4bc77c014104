motion-path - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Specifies the motion path the element
gets positioned at.

Синтаксис:
  motion-path: value;

Значения:
  none
  path()

Пример:
p { motion-path: none; }
<p style="motion-path: none">Text</p>
