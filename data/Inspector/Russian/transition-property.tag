transition-property - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Specifies the name of the CSS property
to which the transition is applied.

Синтаксис:
  transition-property: none | <single-transition-property>#;

Значения:
  all
  none

Пример:
p { transition-property: all; }
<p style="transition-property: all">Text</p>
