mask-border-source - CSS property
=================================

The mask-border-source CSS property specifies the source image used to create an element's mask
border. The mask-border-slice property is used to divide the source image into regions, which
are then dynamically applied to the final mask border.

Syntax:
  mask-border-source: none | <image>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-border-source: url(image.png); }
<p style="mask-border-source: url(image.png)">Text</p>
