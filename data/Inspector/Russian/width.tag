width - Свойство CSS
====================

Ширина элемента.

Синтаксис:
  width: auto | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Значения:
  auto
  fit-content
  max-content
  min-content

Пример:
p { width: auto; }
<p style="width: auto">Text</p>
