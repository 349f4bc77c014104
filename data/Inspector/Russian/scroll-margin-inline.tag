scroll-margin-inline - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The scroll-margin-inline property is a
shorthand property which sets the scroll-margin longhands in the inline dimension.

Синтаксис:
  scroll-margin-inline: <length>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-margin-inline: 10px; }
<p style="scroll-margin-inline: 10px">Text</p>
