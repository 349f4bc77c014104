object-fit - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Specifies how the contents of a
replaced element should be scaled relative to the box established by its used height and width.

Синтаксис:
  object-fit: fill | contain | cover | none | scale-down;

Значения:
  contain
  cover
  fill
  none
  scale-down

Пример:
p { object-fit: contain; }
<p style="object-fit: contain">Text</p>
