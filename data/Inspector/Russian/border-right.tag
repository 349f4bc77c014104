border-right - Свойство CSS
===========================

Правая рамка: толщина, стиль и цвет.

Синтаксис:
  border-right: <line-width> || <line-style> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-right: 1px solid black; }
<p style="border-right: 1px solid black">Text</p>
