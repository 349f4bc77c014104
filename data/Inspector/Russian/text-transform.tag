text-transform - Свойство CSS
=============================

Изменение регистра букв: прописные, строчные, с заглавной.

Синтаксис:
  text-transform: none | [ capitalize | uppercase | lowercase ] || full-width || full-size-kana | math-auto;

Значения:
  capitalize
  lowercase
  none
  uppercase

Пример:
p { text-transform: capitalize; }
<p style="text-transform: capitalize">Text</p>
