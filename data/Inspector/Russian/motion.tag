motion - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Shorthand property for setting
'motion-path', 'motion-offset' and 'motion-rotation'.

Синтаксис:
  motion: value;

Значения:
  none
  path()
  auto
  reverse

Пример:
p { motion: none; }
<p style="motion: none">Text</p>
