margin - Свойство CSS
=====================

Внешние отступы со всех сторон элемента.

Синтаксис:
  margin: <'margin-top'>{1,4};

Значения:
  auto

Пример:
p { margin: 10px 20px; }
<p style="margin: 10px 20px">Text</p>
