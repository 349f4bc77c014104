animation - Свойство CSS
========================

Сокращённая запись свойств анимации: имя, длительность, функция времени, задержка, повторы.

Синтаксис:
  animation: <single-animation>#;

Значения:
  alternate
  alternate-reverse
  backwards
  both
  forwards
  infinite
  none
  normal
  reverse

Пример:
p { animation: blink 1s infinite; }
<p style="animation: blink 1s infinite">Text</p>
