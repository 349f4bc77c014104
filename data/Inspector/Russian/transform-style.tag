transform-style - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Defines how nested elements are
rendered in 3D space.

Синтаксис:
  transform-style: flat | preserve-3d;

Значения:
  flat
  preserve-3d

Пример:
p { transform-style: flat; }
<p style="transform-style: flat">Text</p>
