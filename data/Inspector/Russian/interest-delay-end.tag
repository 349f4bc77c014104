interest-delay-end - Свойство CSS
=================================



Синтаксис:
  interest-delay-end: normal | <time>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { interest-delay-end: 1s; }
<p style="interest-delay-end: 1s">Text</p>
