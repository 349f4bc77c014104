text-spacing-trim - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The text-spacing-trim CSS property
controls the internal spacing set on Chinese/Japanese/Korean (CJK) punctuation characters
between adjacent characters (kerning) and at the start or end of text lines.

Синтаксис:
  text-spacing-trim: space-all | normal | space-first | trim-start;

Значения:
  space-all
  normal
  space-first
  trim-start

Пример:
p { text-spacing-trim: space-all; }
<p style="text-spacing-trim: space-all">Text</p>
