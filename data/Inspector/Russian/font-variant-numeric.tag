font-variant-numeric - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Specifies control over numerical forms.

Синтаксис:
  font-variant-numeric: normal | [ <numeric-figure-values> || <numeric-spacing-values> || <numeric-fraction-values> || ordinal || slashed-zero ];

Значения:
  diagonal-fractions
  lining-nums
  normal
  oldstyle-nums
  ordinal
  proportional-nums
  slashed-zero
  stacked-fractions
  tabular-nums

Пример:
p { font-variant-numeric: diagonal-fractions; }
<p style="font-variant-numeric: diagonal-fractions">Text</p>
