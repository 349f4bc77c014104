alignment-baseline - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The alignment-baseline CSS property
specifies the specific baseline used to align the box's text and inline-level contents. Baseline
alignment is the relationship among the baselines of multiple alignment subjects within an
alignment context. When performing baseline alignment, the alignment-baseline property value
specifies which baseline of the box is aligned to the corresponding baseline of its alignment
context.

Синтаксис:
  alignment-baseline: baseline | alphabetic | ideographic | middle | central | mathematical | text-before-edge | text-after-edge;

Значения:
  baseline
  alphabetic
  ideographic
  middle
  central
  mathematical
  text-before-edge
  text-after-edge

Пример:
p { alignment-baseline: baseline; }
<p style="alignment-baseline: baseline">Text</p>
