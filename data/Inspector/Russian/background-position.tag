background-position - Свойство CSS
==================================

Начальное положение фонового изображения.

Синтаксис:
  background-position: <bg-position>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { background-position: inherit; }
<p style="background-position: inherit">Text</p>
