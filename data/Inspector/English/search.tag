<search> - HTML element
=======================

The search element represents the parts of the document or application with form controls or
other content related to performing a search or filtering operation.

Syntax:
  <search>...</search>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<search>Text</search>
