initial-letter - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The initial-letter CSS property
specifies styling for dropped, raised, and sunken initial letters.

Синтаксис:
  initial-letter: normal | [ <number> <integer>? ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { initial-letter: 2; }
<p style="initial-letter: 2">Text</p>
