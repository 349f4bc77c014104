font-variant-numeric - CSS property
===================================

Specifies control over numerical forms.

Syntax:
  font-variant-numeric: normal | [ <numeric-figure-values> || <numeric-spacing-values> || <numeric-fraction-values> || ordinal || slashed-zero ];

Values:
  diagonal-fractions - Enables display of lining diagonal fractions.
  lining-nums - Enables display of lining numerals.
  normal - None of the features are enabled.
  oldstyle-nums - Enables display of old-style numerals.
  ordinal - Enables display of letter forms used with ordinal numbers.
  proportional-nums - Enables display of proportional numerals.
  slashed-zero - Enables display of slashed zeros.
  stacked-fractions - Enables display of lining stacked fractions.
  tabular-nums - Enables display of tabular numerals.

Example:
p { font-variant-numeric: diagonal-fractions; }
<p style="font-variant-numeric: diagonal-fractions">Text</p>
