shape-image-threshold - CSS property
====================================

Defines the alpha channel threshold used to extract the shape using an image. A value of 0.5
means that the shape will enclose all the pixels that are more than 50% opaque.

Syntax:
  shape-image-threshold: <opacity-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { shape-image-threshold: inherit; }
<p style="shape-image-threshold: inherit">Text</p>
