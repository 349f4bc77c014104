<time> - Элемент HTML
=====================

Дата или время в понятном машине виде (атрибут datetime).

Синтаксис:
  <time>...</time>

Атрибуты:
  datetime - Описание на русском языке не подготовлено. По-английски: This attribute indicates
  the time and/or date of the element and must be in one of the formats described below.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<time>Text</time>
