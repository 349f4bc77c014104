offset-rotate - CSS property
============================

The offset-rotate CSS property defines the direction of the element while positioning along the
offset path.

Syntax:
  offset-rotate: [ auto | reverse ] || <angle>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { offset-rotate: 45deg; }
<p style="offset-rotate: 45deg">Text</p>
