column-rule - CSS property
==========================

Shorthand for setting 'column-rule-width', 'column-rule-style', and 'column-rule-color' at the
same place in the style sheet. Omitted values are set to their initial values.

Syntax:
  column-rule: <'column-rule-width'> || <'column-rule-style'> || <'column-rule-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { column-rule: inherit; }
<p style="column-rule: inherit">Text</p>
