text-decoration-style - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Specifies the line style for underline,
line-through and overline text decoration.

Синтаксис:
  text-decoration-style: solid | double | dotted | dashed | wavy;

Значения:
  dashed
  dotted
  double
  none
  solid
  wavy

Пример:
p { text-decoration-style: dashed; }
<p style="text-decoration-style: dashed">Text</p>
