mask-repeat - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Specifies how mask layer images are
tiled after they have been sized and positioned.

Синтаксис:
  mask-repeat: <repeat-style>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-repeat: inherit; }
<p style="mask-repeat: inherit">Text</p>
