baseline-source - CSS property
==============================



Syntax:
  baseline-source: auto | first | last;

Values:
  auto
  first
  last

Example:
p { baseline-source: auto; }
<p style="baseline-source: auto">Text</p>
