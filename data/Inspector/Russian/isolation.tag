isolation - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: In CSS setting to 'isolate' will turn
the element into a stacking context. In SVG, it defines whether an element is isolated or not.

Синтаксис:
  isolation: auto | isolate;

Значения:
  auto
  isolate

Пример:
p { isolation: auto; }
<p style="isolation: auto">Text</p>
