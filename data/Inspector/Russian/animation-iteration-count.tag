animation-iteration-count - Свойство CSS
========================================

Описание на русском языке не подготовлено. По-английски: Defines the number of times an
animation cycle is played. The default value is one, meaning the animation will play from
beginning to end once.

Синтаксис:
  animation-iteration-count: <single-animation-iteration-count>#;

Значения:
  infinite

Пример:
p { animation-iteration-count: infinite; }
<p style="animation-iteration-count: infinite">Text</p>
