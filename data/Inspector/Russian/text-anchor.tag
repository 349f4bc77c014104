text-anchor - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Used to align (start-, middle- or
end-alignment) a string of text relative to a given point.

Синтаксис:
  text-anchor: start | middle | end;

Значения:
  end
  middle
  start

Пример:
p { text-anchor: end; }
<p style="text-anchor: end">Text</p>
