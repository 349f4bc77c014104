<del> - Элемент HTML
====================

Текст, удалённый из документа (обычно показывается зачёркнутым).

Синтаксис:
  <del>...</del>

Атрибуты:
  cite - Описание на русском языке не подготовлено. По-английски: A URI for a resource that
  explains the change (for example, meeting minutes).
  datetime - Описание на русском языке не подготовлено. По-английски: This attribute indicates
  the time and date of the change and must be a valid date string with an optional time. If the
  value cannot be parsed as a date with an optional time string, the element does not have an
  associated time stamp. For the format of the string without a time, see Format of a valid date
  string in Date and time formats used in HTML. The format of the string if it includes both
  date and time is covered in Format of a valid local date and time string in Date and time
  formats used in HTML.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<del>Text</del>
