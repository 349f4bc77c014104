<s> - HTML element
==================

The s element represents contents that are no longer accurate or no longer relevant.

Syntax:
  <s>...</s>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<s>Text</s>
