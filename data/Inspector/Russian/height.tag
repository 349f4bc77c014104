height - Свойство CSS
=====================

Высота элемента.

Синтаксис:
  height: auto | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Значения:
  auto
  fit-content
  max-content
  min-content

Пример:
p { height: auto; }
<p style="height: auto">Text</p>
