<cite> - HTML element
=====================

The cite element represents a reference to a creative work. It must include the title of the
work or the name of the author(person, people or organization) or an URL reference, or a
reference in abbreviated form as per the conventions used for the addition of citation metadata.

Syntax:
  <cite>...</cite>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<cite>Text</cite>
