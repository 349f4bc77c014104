accent-color - CSS property
===========================

Sets the color of the elements accent

Syntax:
  accent-color: auto | <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { accent-color: navy; }
<p style="accent-color: navy">Text</p>
