<main> - HTML element
=====================

The main element represents the main content of the body of a document or application. The main
content area consists of content that is directly related to or expands upon the central topic
of a document or central functionality of an application.

Syntax:
  <main>...</main>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<main>Text</main>
