border-end-start-radius - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: The border-end-start-radius CSS
property defines a logical border radius on an element, which maps to a physical border radius
depending on the element's writing-mode, direction, and text-orientation.

Синтаксис:
  border-end-start-radius: <'border-top-left-radius'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-end-start-radius: inherit; }
<p style="border-end-start-radius: inherit">Text</p>
