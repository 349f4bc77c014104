min-height - Свойство CSS
=========================

Наименьшая высота элемента.

Синтаксис:
  min-height: auto | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Значения:
  auto
  fit-content
  max-content
  min-content

Пример:
p { min-height: auto; }
<p style="min-height: auto">Text</p>
