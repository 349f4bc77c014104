interest-delay-start - Свойство CSS
===================================



Синтаксис:
  interest-delay-start: normal | <time>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { interest-delay-start: 1s; }
<p style="interest-delay-start: 1s">Text</p>
