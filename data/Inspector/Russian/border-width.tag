border-width - Свойство CSS
===========================

Толщина рамки.

Синтаксис:
  border-width: <line-width>{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-width: inherit; }
<p style="border-width: inherit">Text</p>
