d - CSS property
================

The d CSS property defines a path to be drawn by the SVG path element. If present, it overrides
the element's d attribute.

Syntax:
  d: none | path(<string>);

Values:
  Takes values of the kinds given in the syntax.

Example:
p { d: "text"; }
<p style="d: "text"">Text</p>
