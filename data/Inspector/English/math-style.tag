math-style - CSS property
=========================

The math-style property indicates whether MathML equations should render with normal or compact
height.

Syntax:
  math-style: normal | compact;

Values:
  normal
  compact

Example:
p { math-style: normal; }
<p style="math-style: normal">Text</p>
