overflow-x - Свойство CSS
=========================

Поведение содержимого, выходящего за элемент по горизонтали.

Синтаксис:
  overflow-x: visible | hidden | clip | scroll | auto;

Значения:
  auto
  hidden
  scroll
  visible

Пример:
p { overflow-x: auto; }
<p style="overflow-x: auto">Text</p>
