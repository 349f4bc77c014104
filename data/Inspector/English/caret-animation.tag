caret-animation - CSS property
==============================



Syntax:
  caret-animation: auto | manual;

Values:
  auto
  manual

Example:
p { caret-animation: auto; }
<p style="caret-animation: auto">Text</p>
