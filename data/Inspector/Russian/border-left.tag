border-left - Свойство CSS
==========================

Левая рамка: толщина, стиль и цвет.

Синтаксис:
  border-left: <line-width> || <line-style> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-left: 1px solid black; }
<p style="border-left: 1px solid black">Text</p>
