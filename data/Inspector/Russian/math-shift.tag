math-shift - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Used for positioning superscript during
the layout of MathML scripted elements.

Синтаксис:
  math-shift: normal | compact;

Значения:
  normal
  compact

Пример:
p { math-shift: normal; }
<p style="math-shift: normal">Text</p>
