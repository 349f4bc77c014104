border-start-end-radius - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: The border-start-end-radius CSS
property defines a logical border radius on an element, which maps to a physical border radius
depending on the element's writing-mode, direction, and text-orientation.

Синтаксис:
  border-start-end-radius: <'border-top-left-radius'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-start-end-radius: inherit; }
<p style="border-start-end-radius: inherit">Text</p>
