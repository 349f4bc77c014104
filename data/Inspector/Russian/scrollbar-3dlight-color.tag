scrollbar-3dlight-color - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Determines the color of the top and
left edges of the scroll box and scroll arrows of a scroll bar.

Синтаксис:
  scrollbar-3dlight-color: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scrollbar-3dlight-color: inherit; }
<p style="scrollbar-3dlight-color: inherit">Text</p>
