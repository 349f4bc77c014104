overscroll-behavior-block - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: The overscroll-behavior-block CSS
property sets the browser's behavior when the block direction boundary of a scrolling area is
reached.

Синтаксис:
  overscroll-behavior-block: contain | none | auto;

Значения:
  contain
  none
  auto

Пример:
p { overscroll-behavior-block: contain; }
<p style="overscroll-behavior-block: contain">Text</p>
