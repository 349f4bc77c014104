text-overflow - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Text can overflow for example when it
is prevented from wrapping.

Синтаксис:
  text-overflow: [ clip | ellipsis | <string> ]{1,2};

Значения:
  clip
  ellipsis

Пример:
p { text-overflow: clip; }
<p style="text-overflow: clip">Text</p>
