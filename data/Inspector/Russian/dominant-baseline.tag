dominant-baseline - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The dominant-baseline CSS property
specifies the specific baseline used to align the box's text and inline-level contents. It also
indicates the default alignment baseline of any boxes participating in baseline alignment in the
box's alignment context. If present, it overrides the shape's dominant-baseline attribute.

Синтаксис:
  dominant-baseline: auto | text-bottom | alphabetic | ideographic | middle | central | mathematical | hanging | text-top;

Значения:
  auto
  text-bottom
  alphabetic
  ideographic
  middle
  central
  mathematical
  hanging
  text-top

Пример:
p { dominant-baseline: auto; }
<p style="dominant-baseline: auto">Text</p>
