background-repeat - Свойство CSS
================================

Повторять ли фоновое изображение и в каком направлении.

Синтаксис:
  background-repeat: <repeat-style>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { background-repeat: inherit; }
<p style="background-repeat: inherit">Text</p>
