border - Свойство CSS
=====================

Сокращённая запись рамки: толщина, стиль и цвет со всех сторон.

Синтаксис:
  border: <line-width> || <line-style> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border: 1px solid black; }
<p style="border: 1px solid black">Text</p>
