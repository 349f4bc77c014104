word-wrap - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Specifies whether the UA may break
within a word to prevent overflow when an otherwise-unbreakable string is too long to fit.

Синтаксис:
  word-wrap: normal | break-word;

Значения:
  break-word
  normal

Пример:
p { word-wrap: break-word; }
<p style="word-wrap: break-word">Text</p>
