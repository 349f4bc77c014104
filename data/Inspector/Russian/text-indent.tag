text-indent - Свойство CSS
==========================

Отступ первой строки абзаца.

Синтаксис:
  text-indent: <length-percentage> && hanging? && each-line?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-indent: 10px; }
<p style="text-indent: 10px">Text</p>
