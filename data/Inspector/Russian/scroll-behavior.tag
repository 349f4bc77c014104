scroll-behavior - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Specifies the scrolling behavior for a
scrolling box, when scrolling happens due to navigation or CSSOM scrolling APIs.

Синтаксис:
  scroll-behavior: auto | smooth;

Значения:
  auto
  smooth

Пример:
p { scroll-behavior: auto; }
<p style="scroll-behavior: auto">Text</p>
