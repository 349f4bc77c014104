min-width - Свойство CSS
========================

Наименьшая ширина элемента.

Синтаксис:
  min-width: auto | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Значения:
  auto
  fit-content
  max-content
  min-content

Пример:
p { min-width: auto; }
<p style="min-width: auto">Text</p>
