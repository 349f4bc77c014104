overflow - Свойство CSS
=======================

Что делать с содержимым, которое не помещается в элемент: обрезать, прокручивать или показывать.

Синтаксис:
  overflow: [ visible | hidden | clip | scroll | auto ]{1,2};

Значения:
  auto
  hidden
  scroll
  visible

Пример:
p { overflow: auto; }
<p style="overflow: auto">Text</p>
