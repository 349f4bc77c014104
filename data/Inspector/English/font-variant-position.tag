font-variant-position - CSS property
====================================

Specifies the vertical position

Syntax:
  font-variant-position: normal | sub | super;

Values:
  normal - None of the features are enabled.
  sub - Enables display of subscript variants (OpenType feature: subs).
  super - Enables display of superscript variants (OpenType feature: sups).

Example:
p { font-variant-position: normal; }
<p style="font-variant-position: normal">Text</p>
