clip - Свойство CSS
===================

Описание на русском языке не подготовлено. По-английски: Deprecated. Use the 'clip-path'
property when support allows. Defines the visible portion of an element's box.

Синтаксис:
  clip: <shape> | auto;

Значения:
  auto
  rect()

Пример:
p { clip: auto; }
<p style="clip: auto">Text</p>
