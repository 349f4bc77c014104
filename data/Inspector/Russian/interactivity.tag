interactivity - Свойство CSS
============================



Синтаксис:
  interactivity: auto | inert;

Значения:
  auto
  inert

Пример:
p { interactivity: auto; }
<p style="interactivity: auto">Text</p>
