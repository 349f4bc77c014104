<u> - HTML element
==================

The u element represents a span of text with an unarticulated, though explicitly rendered,
non-textual annotation, such as labeling the text as being a proper name in Chinese text (a
Chinese proper name mark), or labeling the text as being misspelt.

Syntax:
  <u>...</u>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<u>Text</u>
