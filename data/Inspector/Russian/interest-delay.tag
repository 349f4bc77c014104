interest-delay - Свойство CSS
=============================



Синтаксис:
  interest-delay: <'interest-delay-start'>{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { interest-delay: inherit; }
<p style="interest-delay: inherit">Text</p>
