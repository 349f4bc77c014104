white-space - Свойство CSS
==========================

Обработка пробелов и переносов строк в тексте.

Синтаксис:
  white-space: normal | pre | pre-wrap | pre-line | <'white-space-collapse'> || <'text-wrap-mode'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { white-space: inherit; }
<p style="white-space: inherit">Text</p>
