<dd> - Элемент HTML
===================

Описание термина в списке определений dl.

Синтаксис:
  <dd>...</dd>

Атрибуты:
  nowrap - Описание на русском языке не подготовлено. По-английски: If the value of this
  attribute is set to `yes`, the definition text will not wrap. The default value is `no`.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<dd>Text</dd>
