border-top - Свойство CSS
=========================

Верхняя рамка: толщина, стиль и цвет.

Синтаксис:
  border-top: <line-width> || <line-style> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-top: 1px solid black; }
<p style="border-top: 1px solid black">Text</p>
