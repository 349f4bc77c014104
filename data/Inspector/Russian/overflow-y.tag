overflow-y - Свойство CSS
=========================

Поведение содержимого, выходящего за элемент по вертикали.

Синтаксис:
  overflow-y: visible | hidden | clip | scroll | auto;

Значения:
  auto
  hidden
  scroll
  visible

Пример:
p { overflow-y: auto; }
<p style="overflow-y: auto">Text</p>
