trigger-scope - Свойство CSS
============================



Синтаксис:
  trigger-scope: none | all | <dashed-ident>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { trigger-scope: inherit; }
<p style="trigger-scope: inherit">Text</p>
