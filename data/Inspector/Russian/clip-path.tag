clip-path - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Specifies a clipping path where
everything inside the path is visible and everything outside is clipped out.

Синтаксис:
  clip-path: <clip-source> | [ <basic-shape> || <geometry-box> ] | none;

Значения:
  none
  url()

Пример:
p { clip-path: none; }
<p style="clip-path: none">Text</p>
