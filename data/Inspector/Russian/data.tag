<data> - Элемент HTML
=====================

Описание на русском языке не подготовлено. По-английски: The data element links a given piece of
content with a machine-readable translation.

Синтаксис:
  <data>...</data>

Атрибуты:
  value - Начальное значение поля или значение пункта.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<data>Text</data>
