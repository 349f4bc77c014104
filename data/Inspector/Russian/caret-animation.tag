caret-animation - Свойство CSS
==============================



Синтаксис:
  caret-animation: auto | manual;

Значения:
  auto
  manual

Пример:
p { caret-animation: auto; }
<p style="caret-animation: auto">Text</p>
