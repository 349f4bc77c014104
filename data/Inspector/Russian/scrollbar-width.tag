scrollbar-width - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The scrollbar-width property allows the
author to set the maximum thickness of an element’s scrollbars when they are shown.

Синтаксис:
  scrollbar-width: auto | thin | none;

Значения:
  auto
  thin
  none

Пример:
p { scrollbar-width: auto; }
<p style="scrollbar-width: auto">Text</p>
