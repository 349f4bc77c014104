max-height - Свойство CSS
=========================

Наибольшая высота элемента.

Синтаксис:
  max-height: none | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Значения:
  none
  fit-content
  max-content
  min-content

Пример:
p { max-height: none; }
<p style="max-height: none">Text</p>
