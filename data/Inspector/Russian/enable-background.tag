enable-background - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Deprecated. Use 'isolation' property
instead when support allows. Specifies how the accumulation of the background image is managed.

Синтаксис:
  enable-background: value;

Значения:
  accumulate
  new

Пример:
p { enable-background: accumulate; }
<p style="enable-background: accumulate">Text</p>
