flex-basis - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Sets the flex basis.

Синтаксис:
  flex-basis: content | <'width'>;

Значения:
  auto
  content

Пример:
p { flex-basis: auto; }
<p style="flex-basis: auto">Text</p>
