overflow-wrap - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Specifies whether the UA may break
within a word to prevent overflow when an otherwise-unbreakable string is too long to fit within
the line box.

Синтаксис:
  overflow-wrap: normal | break-word | anywhere;

Значения:
  break-word
  normal
  anywhere

Пример:
p { overflow-wrap: break-word; }
<p style="overflow-wrap: break-word">Text</p>
