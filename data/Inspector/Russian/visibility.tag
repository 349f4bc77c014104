visibility - Свойство CSS
=========================

Видимость элемента; скрытый элемент продолжает занимать место.

Синтаксис:
  visibility: visible | hidden | collapse;

Значения:
  collapse
  hidden
  visible

Пример:
p { visibility: collapse; }
<p style="visibility: collapse">Text</p>
