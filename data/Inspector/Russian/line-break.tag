line-break - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Specifies what set of line breaking
restrictions are in effect within the element.

Синтаксис:
  line-break: auto | loose | normal | strict | anywhere;

Значения:
  auto
  loose
  normal
  strict
  anywhere

Пример:
p { line-break: auto; }
<p style="line-break: auto">Text</p>
