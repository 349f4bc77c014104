<search> - Элемент HTML
=======================

Описание на русском языке не подготовлено. По-английски: The search element represents the parts
of the document or application with form controls or other content related to performing a
search or filtering operation.

Синтаксис:
  <search>...</search>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<search>Text</search>
