offset-anchor - CSS property
============================

Defines an anchor point of the box positioned along the path. The anchor point specifies the
point of the box which is to be considered as the point that is moved along the path.

Syntax:
  offset-anchor: auto | <position>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { offset-anchor: inherit; }
<p style="offset-anchor: inherit">Text</p>
