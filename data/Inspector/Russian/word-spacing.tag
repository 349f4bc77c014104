word-spacing - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Specifies additional spacing between
"words".

Синтаксис:
  word-spacing: normal | <length>;

Значения:
  normal

Пример:
p { word-spacing: normal; }
<p style="word-spacing: normal">Text</p>
