<selectedcontent> - Элемент HTML
================================

Описание на русском языке не подготовлено. По-английски: The selectedcontent element can be used
to display the content of the currently selected option element inside of a closed select
element.

Синтаксис:
  <selectedcontent>...</selectedcontent>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<selectedcontent>Text</selectedcontent>
