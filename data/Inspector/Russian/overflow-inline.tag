overflow-inline - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: The overflow-inline CSS media feature
can be used to test how the output device handles content that overflows the initial containing
block along the inline axis.

Синтаксис:
  overflow-inline: visible | hidden | clip | scroll | auto;

Значения:
  visible
  hidden
  clip
  scroll
  auto

Пример:
p { overflow-inline: visible; }
<p style="overflow-inline: visible">Text</p>
