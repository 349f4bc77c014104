lighting-color - CSS property
=============================

Defines the color of the light source for filter primitives 'feDiffuseLighting' and
'feSpecularLighting'.

Syntax:
  lighting-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { lighting-color: navy; }
<p style="lighting-color: navy">Text</p>
