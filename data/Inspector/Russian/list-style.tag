list-style - Свойство CSS
=========================

Сокращённая запись вида маркеров списка.

Синтаксис:
  list-style: <'list-style-type'> || <'list-style-position'> || <'list-style-image'>;

Значения:
  armenian
  circle
  decimal
  decimal-leading-zero
  disc
  georgian
  inside
  lower-alpha
  lower-greek
  lower-latin
  lower-roman
  none
  outside
  square
  symbols()
  upper-alpha
  upper-latin
  upper-roman
  url()

Пример:
p { list-style: armenian; }
<p style="list-style: armenian">Text</p>
