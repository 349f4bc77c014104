font-variant-position - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Specifies the vertical position

Синтаксис:
  font-variant-position: normal | sub | super;

Значения:
  normal
  sub
  super

Пример:
p { font-variant-position: normal; }
<p style="font-variant-position: normal">Text</p>
