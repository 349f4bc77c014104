scroll-marker-group - Свойство CSS
==================================



Синтаксис:
  scroll-marker-group: none | before | after;

Значения:
  none
  before
  after

Пример:
p { scroll-marker-group: none; }
<p style="scroll-marker-group: none">Text</p>
