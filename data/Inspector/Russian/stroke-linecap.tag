stroke-linecap - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Specifies the shape to be used at the
end of open subpaths when they are stroked.

Синтаксис:
  stroke-linecap: butt | round | square;

Значения:
  butt
  round
  square

Пример:
p { stroke-linecap: butt; }
<p style="stroke-linecap: butt">Text</p>
