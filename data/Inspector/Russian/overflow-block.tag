overflow-block - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The overflow-block CSS media feature
can be used to test how the output device handles content that overflows the initial containing
block along the block axis.

Синтаксис:
  overflow-block: visible | hidden | clip | scroll | auto;

Значения:
  visible
  hidden
  clip
  scroll
  auto

Пример:
p { overflow-block: visible; }
<p style="overflow-block: visible">Text</p>
