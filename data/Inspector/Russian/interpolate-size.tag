interpolate-size - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The interpolate-size CSS property
allows you to enable animations and transitions between a <length-percentage> value and an
intrinsic size value such as auto, fit-content, or max-content.

Синтаксис:
  interpolate-size: numeric-only | allow-keywords;

Значения:
  numeric-only
  allow-keywords

Пример:
p { interpolate-size: numeric-only; }
<p style="interpolate-size: numeric-only">Text</p>
