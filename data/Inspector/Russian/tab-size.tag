tab-size - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: Determines the width of the tab
character (U+0009), in space characters (U+0020), when rendered.

Синтаксис:
  tab-size: <integer> | <length>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { tab-size: 10px; }
<p style="tab-size: 10px">Text</p>
