column-rule-width - CSS property
================================

Sets the width of the rule between columns. Negative values are not allowed.

Syntax:
  column-rule-width: <'border-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { column-rule-width: inherit; }
<p style="column-rule-width: inherit">Text</p>
