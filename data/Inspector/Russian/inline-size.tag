inline-size - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Size of an element in the direction
specified by 'writing-mode'.

Синтаксис:
  inline-size: <'width'>;

Значения:
  auto

Пример:
p { inline-size: auto; }
<p style="inline-size: auto">Text</p>
