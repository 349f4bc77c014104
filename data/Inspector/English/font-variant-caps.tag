font-variant-caps - CSS property
================================

Specifies control over capitalized forms.

Syntax:
  font-variant-caps: normal | small-caps | all-small-caps | petite-caps | all-petite-caps | unicase | titling-caps;

Values:
  all-petite-caps - Enables display of petite capitals for both upper and lowercase letters.
  all-small-caps - Enables display of small capitals for both upper and lowercase letters.
  normal - None of the features are enabled.
  petite-caps - Enables display of petite capitals.
  small-caps - Enables display of small capitals. Small-caps glyphs typically use the form of
  uppercase letters but are reduced to the size of lowercase letters.
  titling-caps - Enables display of titling capitals.
  unicase - Enables display of mixture of small capitals for uppercase letters with normal
  lowercase letters.

Example:
p { font-variant-caps: all-petite-caps; }
<p style="font-variant-caps: all-petite-caps">Text</p>
