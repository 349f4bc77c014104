font-palette - CSS property
===========================

The font-palette CSS property allows specifying one of the many palettes contained in a font
that a user agent should use for the font. Users can also override the values in a palette or
create a new palette by using the @font-palette-values at-rule.

Syntax:
  font-palette: normal | light | dark | <palette-identifier> | <palette-mix()>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { font-palette: inherit; }
<p style="font-palette: inherit">Text</p>
