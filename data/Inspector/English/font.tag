font - CSS property
===================

Shorthand property for setting 'font-style', 'font-variant', 'font-weight', 'font-size',
'line-height', and 'font-family', at the same place in the style sheet. The syntax of this
property is based on a traditional typographical shorthand notation to set multiple properties
related to fonts.

Syntax:
  font: [ [ <'font-style'> || <font-variant-css2> || <'font-weight'> || <font-width-css3> ]? <'font-size'> [ / <'line-height'> ]? <'font-family'># ] | <system-family-name>;

Values:
  100 - Thin
  200 - Extra Light (Ultra Light)
  300 - Light
  400 - Normal
  500 - Medium
  600 - Semi Bold (Demi Bold)
  700 - Bold
  800 - Extra Bold (Ultra Bold)
  900 - Black (Heavy)
  bold - Same as 700
  bolder - Specifies the weight of the face bolder than the inherited value.
  caption - The font used for captioned controls (e.g., buttons, drop-downs, etc.).
  icon - The font used to label icons.
  italic - Selects a font that is labeled 'italic', or, if that is not available, one labeled
  'oblique'.
  large
  larger
  lighter - Specifies the weight of the face lighter than the inherited value.
  medium
  menu - The font used in menus (e.g., dropdown menus and menu lists).
  message-box - The font used in dialog boxes.
  normal - Specifies a face that is not labeled as a small-caps font.
  oblique - Selects a font that is labeled 'oblique'.
  small
  small-caps - Specifies a font that is labeled as a small-caps font. If a genuine small-caps
  font is not available, user agents should simulate a small-caps font.
  small-caption - The font used for labeling small controls.
  smaller
  status-bar - The font used in window status bars.
  x-large
  x-small
  xx-large
  xx-small

Example:
p { font: bold 14px Arial, sans-serif; }
<p style="font: bold 14px Arial, sans-serif">Text</p>
