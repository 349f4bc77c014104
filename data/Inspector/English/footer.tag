<footer> - HTML element
=======================

The footer element represents a footer for its nearest ancestor sectioning content or sectioning
root element. A footer typically contains information about its section such as who wrote it,
links to related documents, copyright data, and the like.

Syntax:
  <footer>...</footer>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<footer>Text</footer>
