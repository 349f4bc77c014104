max-width - Свойство CSS
========================

Наибольшая ширина элемента.

Синтаксис:
  max-width: none | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Значения:
  none
  fit-content
  max-content
  min-content

Пример:
p { max-width: none; }
<p style="max-width: none">Text</p>
