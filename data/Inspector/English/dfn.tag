<dfn> - HTML element
====================

The dfn element represents the defining instance of a term. The paragraph, description list
group, or section that is the nearest ancestor of the dfn element must also contain the
definition(s) for the term given by the dfn element.

Syntax:
  <dfn>...</dfn>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<dfn>Text</dfn>
