page - CSS property
===================

The page CSS property is used to specify the named page, a specific type of page defined by the
@page at-rule.

Syntax:
  page: auto | <custom-ident>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { page: inherit; }
<p style="page: inherit">Text</p>
