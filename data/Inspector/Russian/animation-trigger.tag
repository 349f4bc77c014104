animation-trigger - Свойство CSS
================================



Синтаксис:
  animation-trigger: [ none | [ <dashed-ident> <animation-action>+ ]+ ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-trigger: inherit; }
<p style="animation-trigger: inherit">Text</p>
