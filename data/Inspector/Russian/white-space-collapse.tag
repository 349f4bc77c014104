white-space-collapse - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The white-space-collapse CSS property
controls how white space inside an element is collapsed.

Синтаксис:
  white-space-collapse: collapse | preserve | preserve-breaks | preserve-spaces | break-spaces;

Значения:
  collapse
  preserve
  preserve-breaks
  preserve-spaces
  break-spaces

Пример:
p { white-space-collapse: collapse; }
<p style="white-space-collapse: collapse">Text</p>
