math-depth - CSS property
=========================

Describe a notion of "depth" for each element of a mathematical formula, with respect to the
top-level container of that formula.

Syntax:
  math-depth: auto-add | add(<integer>) | <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { math-depth: 2; }
<p style="math-depth: 2">Text</p>
