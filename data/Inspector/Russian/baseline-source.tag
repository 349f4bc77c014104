baseline-source - Свойство CSS
==============================



Синтаксис:
  baseline-source: auto | first | last;

Значения:
  auto
  first
  last

Пример:
p { baseline-source: auto; }
<p style="baseline-source: auto">Text</p>
