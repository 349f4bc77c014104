<ins> - Элемент HTML
====================

Текст, добавленный в документ (обычно показывается подчёркнутым).

Синтаксис:
  <ins>...</ins>

Атрибуты:
  cite - Описание на русском языке не подготовлено. По-английски: This attribute defines the URI
  of a resource that explains the change, such as a link to meeting minutes or a ticket in a
  troubleshooting system.
  datetime - Описание на русском языке не подготовлено. По-английски: This attribute indicates
  the time and date of the change and must be a valid date with an optional time string. If the
  value cannot be parsed as a date with an optional time string, the element does not have an
  associated time stamp. For the format of the string without a time, see Format of a valid date
  string in Date and time formats used in HTML. The format of the string if it includes both
  date and time is covered in Format of a valid local date and time string in Date and time
  formats used in HTML.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<ins>Text</ins>
