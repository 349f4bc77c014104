block-size - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Size of an element in the direction
opposite that of the direction specified by 'writing-mode'.

Синтаксис:
  block-size: <'width'>;

Значения:
  auto

Пример:
p { block-size: auto; }
<p style="block-size: auto">Text</p>
