ruby-span - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Determines whether, and on which side,
ruby text is allowed to partially overhang any adjacent text in addition to its own base, when
the ruby text is wider than the ruby base.

Синтаксис:
  ruby-span: value;

Значения:
  attr(x)
  none

Пример:
p { ruby-span: none; }
<p style="ruby-span: none">Text</p>
