position-visibility - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: There are times when an element’s
anchors are not appropriate for positioning the element with, and it would be better to simply
not display the element at all. position-visibility provides several conditions where this could
be the case.

Синтаксис:
  position-visibility: always | [ anchors-valid || anchors-visible || no-overflow ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { position-visibility: inherit; }
<p style="position-visibility: inherit">Text</p>
