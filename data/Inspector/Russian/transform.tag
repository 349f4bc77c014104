transform - Свойство CSS
========================

Преобразования элемента: поворот, масштаб, наклон, сдвиг.

Синтаксис:
  transform: none | <transform-list>;

Значения:
  matrix()
  matrix3d()
  none
  perspective()
  rotate()
  rotate3d()
  rotateX('angle')
  rotateY('angle')
  rotateZ('angle')
  scale()
  scale3d()
  scaleX()
  scaleY()
  scaleZ()
  skew()
  skewX()
  skewY()
  translate()
  translate3d()
  translateX()
  translateY()
  translateZ()

Пример:
p { transform: rotate(10deg); }
<p style="transform: rotate(10deg)">Text</p>
