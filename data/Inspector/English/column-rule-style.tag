column-rule-style - CSS property
================================

Sets the style of the rule between columns of an element.

Syntax:
  column-rule-style: <'border-style'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { column-rule-style: inherit; }
<p style="column-rule-style: inherit">Text</p>
