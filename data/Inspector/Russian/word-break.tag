word-break - Свойство CSS
=========================

Правила переноса слов по буквам.

Синтаксис:
  word-break: normal | break-all | keep-all | break-word | auto-phrase;

Значения:
  break-all
  keep-all
  normal

Пример:
p { word-break: break-all; }
<p style="word-break: break-all">Text</p>
