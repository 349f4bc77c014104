<optgroup> - Элемент HTML
=========================

Группа пунктов в списке select.

Синтаксис:
  <optgroup>...</optgroup>

Атрибуты:
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  label - Описание на русском языке не подготовлено. По-английски: The name of the group of
  options, which the browser can use when labeling the options in the user interface. This
  attribute is mandatory if this element is used.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<optgroup>Text</optgroup>
