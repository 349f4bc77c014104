font-variant-alternates - CSS property
======================================

For any given character, fonts can provide a variety of alternate glyphs in addition to the
default glyph for that character. This property provides control over the selection of these
alternate glyphs.

Syntax:
  font-variant-alternates: normal | [ stylistic( <feature-value-name> ) || historical-forms || styleset( <feature-value-name># ) || character-variant( <feature-value-name># ) || swash( <feature-value-name> ) || ornaments( <feature-value-name> ) || annotation( <feature-value-name> ) ];

Values:
  annotation() - Enables display of alternate annotation forms.
  character-variant() - Enables display of specific character variants.
  historical-forms - Enables display of historical forms.
  normal - None of the features are enabled.
  ornaments() - Enables replacement of default glyphs with ornaments, if provided in the font.
  styleset() - Enables display with stylistic sets.
  stylistic() - Enables display of stylistic alternates.
  swash() - Enables display of swash glyphs.

Example:
p { font-variant-alternates: historical-forms; }
<p style="font-variant-alternates: historical-forms">Text</p>
