transition-behavior - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The transition-behavior CSS property
specifies whether transitions will be started for properties whose animation behavior is
discrete.

Синтаксис:
  transition-behavior: <transition-behavior-value>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { transition-behavior: inherit; }
<p style="transition-behavior: inherit">Text</p>
