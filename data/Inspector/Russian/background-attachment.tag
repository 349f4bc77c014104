background-attachment - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Specifies whether the background images
are fixed with regard to the viewport ('fixed') or scroll along with the element ('scroll') or
its contents ('local').

Синтаксис:
  background-attachment: <attachment>#;

Значения:
  fixed
  local
  scroll

Пример:
p { background-attachment: fixed; }
<p style="background-attachment: fixed">Text</p>
