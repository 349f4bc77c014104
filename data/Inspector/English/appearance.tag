appearance - CSS property
=========================

Changes the appearance of buttons and other controls to resemble native controls.

Syntax:
  appearance: none | auto | <compat-auto> | <compat-special>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { appearance: inherit; }
<p style="appearance: inherit">Text</p>
