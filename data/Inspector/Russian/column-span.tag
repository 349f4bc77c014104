column-span - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Describes the page/column break
behavior after the generated box.

Синтаксис:
  column-span: none | all;

Значения:
  all
  none

Пример:
p { column-span: all; }
<p style="column-span: all">Text</p>
