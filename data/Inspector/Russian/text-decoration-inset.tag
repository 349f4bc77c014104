text-decoration-inset - Свойство CSS
====================================



Синтаксис:
  text-decoration-inset: <length>{1,2} | auto;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-decoration-inset: 10px; }
<p style="text-decoration-inset: 10px">Text</p>
