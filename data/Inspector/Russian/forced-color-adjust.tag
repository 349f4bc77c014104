forced-color-adjust - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Allows authors to opt certain elements
out of forced colors mode. This then restores the control of those values to CSS

Синтаксис:
  forced-color-adjust: auto | none | preserve-parent-color;

Значения:
  auto
  none
  preserve-parent-color

Пример:
p { forced-color-adjust: auto; }
<p style="forced-color-adjust: auto">Text</p>
