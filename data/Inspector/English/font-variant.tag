font-variant - CSS property
===========================

Specifies variant representations of the font

Syntax:
  font-variant: normal | none | [ <common-lig-values> || <discretionary-lig-values> || <historical-lig-values> || <contextual-alt-values> || stylistic( <feature-value-name> ) || historical-forms || styleset( <feature-value-name># ) || character-variant( <feature-value-name># ) || swash( <feature-value-name> ) || ornaments( <feature-value-name> ) || annotation( <feature-value-name> ) || [ small-caps | all-small-caps | petite-caps | all-petite-caps | unicase | titling-caps ] || <numeric-figure-values> || <numeric-spacing-values> || <numeric-fraction-values> || ordinal || slashed-zero || <east-asian-variant-values> || <east-asian-width-values> || ruby ];

Values:
  normal - Specifies a face that is not labeled as a small-caps font.
  small-caps - Specifies a font that is labeled as a small-caps font. If a genuine small-caps
  font is not available, user agents should simulate a small-caps font.

Example:
p { font-variant: normal; }
<p style="font-variant: normal">Text</p>
