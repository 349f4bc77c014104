hanging-punctuation - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The hanging-punctuation CSS property
specifies whether a punctuation mark should hang at the start or end of a line of text. Hanging
punctuation may be placed outside the line box.

Синтаксис:
  hanging-punctuation: none | [ first || [ force-end | allow-end ] || last ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { hanging-punctuation: inherit; }
<p style="hanging-punctuation: inherit">Text</p>
