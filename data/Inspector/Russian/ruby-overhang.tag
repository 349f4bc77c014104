ruby-overhang - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Determines whether, and on which side,
ruby text is allowed to partially overhang any adjacent text in addition to its own base, when
the ruby text is wider than the ruby base.

Синтаксис:
  ruby-overhang: auto | none;

Значения:
  auto
  end
  none
  start

Пример:
p { ruby-overhang: auto; }
<p style="ruby-overhang: auto">Text</p>
