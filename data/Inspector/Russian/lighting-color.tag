lighting-color - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Defines the color of the light source
for filter primitives 'feDiffuseLighting' and 'feSpecularLighting'.

Синтаксис:
  lighting-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { lighting-color: navy; }
<p style="lighting-color: navy">Text</p>
