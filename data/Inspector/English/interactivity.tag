interactivity - CSS property
============================



Syntax:
  interactivity: auto | inert;

Values:
  auto
  inert

Example:
p { interactivity: auto; }
<p style="interactivity: auto">Text</p>
