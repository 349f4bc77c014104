<rt> - Элемент HTML
===================

Описание на русском языке не подготовлено. По-английски: The rt element marks the ruby text
component of a ruby annotation. When it is the child of a ruby element or of an rtc element that
is itself the child of a ruby element, it doesn't represent anything itself, but its ancestor
ruby element uses it as part of determining what it represents.

Синтаксис:
  <rt>...</rt>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<rt>Text</rt>
