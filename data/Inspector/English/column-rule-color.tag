column-rule-color - CSS property
================================

Sets the color of the column rule

Syntax:
  column-rule-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { column-rule-color: navy; }
<p style="column-rule-color: navy">Text</p>
