unicode-bidi - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: The level of embedding with respect to
the bidirectional algorithm.

Синтаксис:
  unicode-bidi: normal | embed | isolate | bidi-override | isolate-override | plaintext;

Значения:
  bidi-override
  embed
  isolate
  isolate-override
  normal
  plaintext

Пример:
p { unicode-bidi: bidi-override; }
<p style="unicode-bidi: bidi-override">Text</p>
