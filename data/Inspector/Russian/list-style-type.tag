list-style-type - Свойство CSS
==============================

Вид маркера или нумерации пунктов списка.

Синтаксис:
  list-style-type: <counter-style> | <string> | none;

Значения:
  armenian
  circle
  decimal
  decimal-leading-zero
  disc
  georgian
  lower-alpha
  lower-greek
  lower-latin
  lower-roman
  none
  square
  symbols()
  upper-alpha
  upper-latin
  upper-roman

Пример:
p { list-style-type: armenian; }
<p style="list-style-type: armenian">Text</p>
