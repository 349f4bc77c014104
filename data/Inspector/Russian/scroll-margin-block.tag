scroll-margin-block - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The scroll-margin-block property is a
shorthand property which sets the scroll-margin longhands in the block dimension.

Синтаксис:
  scroll-margin-block: <length>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-margin-block: 10px; }
<p style="scroll-margin-block: 10px">Text</p>
