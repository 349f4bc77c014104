border-start-start-radius - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: The border-start-start-radius CSS
property defines a logical border radius on an element, which maps to a physical border radius
that depends on the element's writing-mode, direction, and text-orientation.

Синтаксис:
  border-start-start-radius: <'border-top-left-radius'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-start-start-radius: inherit; }
<p style="border-start-start-radius: inherit">Text</p>
