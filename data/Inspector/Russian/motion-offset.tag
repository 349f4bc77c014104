motion-offset - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: A distance that describes the position
along the specified motion path.

Синтаксис:
  motion-offset: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { motion-offset: inherit; }
<p style="motion-offset: inherit">Text</p>
