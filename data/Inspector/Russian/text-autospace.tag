text-autospace - Свойство CSS
=============================



Синтаксис:
  text-autospace: normal | <autospace> | auto;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-autospace: inherit; }
<p style="text-autospace: inherit">Text</p>
