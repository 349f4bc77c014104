flex - Свойство CSS
===================

Сокращённая запись: как элемент растягивается и сжимается в гибком контейнере.

Синтаксис:
  flex: none | [ <'flex-grow'> <'flex-shrink'>? || <'flex-basis'> ];

Значения:
  auto
  content
  none

Пример:
p { flex: auto; }
<p style="flex: auto">Text</p>
