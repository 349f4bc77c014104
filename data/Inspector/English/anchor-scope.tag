anchor-scope - CSS property
===========================

This property scopes the specified anchor names, and lookups for these anchor names, to this
element’s subtree

Syntax:
  anchor-scope: none | all | <dashed-ident>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { anchor-scope: inherit; }
<p style="anchor-scope: inherit">Text</p>
