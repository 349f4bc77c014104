<i> - HTML element
==================

The i element represents a span of text in an alternate voice or mood, or otherwise offset from
the normal prose in a manner indicating a different quality of text, such as a taxonomic
designation, a technical term, an idiomatic phrase from another language, transliteration, a
thought, or a ship name in Western texts.

Syntax:
  <i>...</i>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<i>Text</i>
