baseline-shift - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Allows repositioning of the
dominant-baseline relative to the dominant-baseline of the parent text content element. The
shifted object might be a sub- or superscript.

Синтаксис:
  baseline-shift: <length-percentage> | sub | super | baseline;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { baseline-shift: 10px; }
<p style="baseline-shift: 10px">Text</p>
