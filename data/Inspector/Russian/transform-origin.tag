transform-origin - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Establishes the origin of
transformation for an element.

Синтаксис:
  transform-origin: [ <length-percentage> | left | center | right | top | bottom ] | [ [ <length-percentage> | left | center | right ] && [ <length-percentage> | top | center | bottom ] ] <length>?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { transform-origin: 10px; }
<p style="transform-origin: 10px">Text</p>
