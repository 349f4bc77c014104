scroll-initial-target - Свойство CSS
====================================



Синтаксис:
  scroll-initial-target: none | nearest;

Значения:
  none
  nearest

Пример:
p { scroll-initial-target: none; }
<p style="scroll-initial-target: none">Text</p>
