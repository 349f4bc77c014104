<dfn> - Элемент HTML
====================

Описание на русском языке не подготовлено. По-английски: The dfn element represents the defining
instance of a term. The paragraph, description list group, or section that is the nearest
ancestor of the dfn element must also contain the definition(s) for the term given by the dfn
element.

Синтаксис:
  <dfn>...</dfn>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<dfn>Text</dfn>
