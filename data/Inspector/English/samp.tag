<samp> - HTML element
=====================

The samp element represents sample or quoted output from another program or computing system.

Syntax:
  <samp>...</samp>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<samp>Text</samp>
