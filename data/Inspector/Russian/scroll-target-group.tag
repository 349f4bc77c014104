scroll-target-group - Свойство CSS
==================================



Синтаксис:
  scroll-target-group: none | auto;

Значения:
  none
  auto

Пример:
p { scroll-target-group: none; }
<p style="scroll-target-group: none">Text</p>
