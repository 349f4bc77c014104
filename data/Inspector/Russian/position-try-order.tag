position-try-order - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: This property specifies the order in
which the position options list will be tried.

Синтаксис:
  position-try-order: normal | <try-size>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { position-try-order: inherit; }
<p style="position-try-order: inherit">Text</p>
