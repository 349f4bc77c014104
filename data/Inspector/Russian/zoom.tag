zoom - Свойство CSS
===================

Описание на русском языке не подготовлено. По-английски: Non-standard. Specifies the
magnification scale of the object. See 'transform: scale()' for a standards-based alternative.

Синтаксис:
  zoom: normal | reset | <number [0,infinity]> || <percentage [0,infinity]>;

Значения:
  normal

Пример:
p { zoom: normal; }
<p style="zoom: normal">Text</p>
