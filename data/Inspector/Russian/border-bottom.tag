border-bottom - Свойство CSS
============================

Нижняя рамка: толщина, стиль и цвет.

Синтаксис:
  border-bottom: <line-width> || <line-style> || <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-bottom: 1px solid black; }
<p style="border-bottom: 1px solid black">Text</p>
