overscroll-behavior-inline - Свойство CSS
=========================================

Описание на русском языке не подготовлено. По-английски: The overscroll-behavior-inline CSS
property sets the browser's behavior when the inline direction boundary of a scrolling area is
reached.

Синтаксис:
  overscroll-behavior-inline: contain | none | auto;

Значения:
  contain
  none
  auto

Пример:
p { overscroll-behavior-inline: contain; }
<p style="overscroll-behavior-inline: contain">Text</p>
