writing-mode - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: This is a shorthand property for both
'direction' and 'block-progression'.

Синтаксис:
  writing-mode: horizontal-tb | vertical-rl | vertical-lr | sideways-rl | sideways-lr;

Значения:
  horizontal-tb
  sideways-lr
  sideways-rl
  vertical-lr
  vertical-rl

Пример:
p { writing-mode: horizontal-tb; }
<p style="writing-mode: horizontal-tb">Text</p>
