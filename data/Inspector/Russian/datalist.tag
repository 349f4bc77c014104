<datalist> - Элемент HTML
=========================

Описание на русском языке не подготовлено. По-английски: The datalist element represents a set
of option elements that represent predefined options for other controls. In the rendering, the
datalist element represents nothing and it, along with its children, should be hidden.

Синтаксис:
  <datalist>...</datalist>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<datalist>Text</datalist>
