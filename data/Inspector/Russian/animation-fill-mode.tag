animation-fill-mode - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Defines what values are applied by the
animation outside the time it is executing.

Синтаксис:
  animation-fill-mode: <single-animation-fill-mode>#;

Значения:
  backwards
  both
  forwards
  none

Пример:
p { animation-fill-mode: backwards; }
<p style="animation-fill-mode: backwards">Text</p>
