border-collapse - Свойство CSS
==============================

Объединять ли рамки соседних ячеек таблицы.

Синтаксис:
  border-collapse: separate | collapse;

Значения:
  collapse
  separate

Пример:
p { border-collapse: collapse; }
<p style="border-collapse: collapse">Text</p>
