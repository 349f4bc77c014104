hyphenate-limit-chars - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The hyphenate-limit-chars CSS property
specifies the minimum word length to allow hyphenation of words as well as the minimum number of
characters before and after the hyphen.

Синтаксис:
  hyphenate-limit-chars: [ auto | <integer> ]{1,3};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { hyphenate-limit-chars: 2; }
<p style="hyphenate-limit-chars: 2">Text</p>
