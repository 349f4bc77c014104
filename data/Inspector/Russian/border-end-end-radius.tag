border-end-end-radius - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The border-end-end-radius CSS property
defines a logical border radius on an element, which maps to a physical border radius that
depends on on the element's writing-mode, direction, and text-orientation.

Синтаксис:
  border-end-end-radius: <'border-top-left-radius'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-end-end-radius: inherit; }
<p style="border-end-end-radius: inherit">Text</p>
