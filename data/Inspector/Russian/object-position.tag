object-position - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Determines the alignment of the
replaced element inside its box.

Синтаксис:
  object-position: <position>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { object-position: inherit; }
<p style="object-position: inherit">Text</p>
