<head> - HTML element
=====================

The head element represents a collection of metadata for the Document.

Syntax:
  <head>...</head>

Attributes:
  profile - The URIs of one or more metadata profiles, separated by white space.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<head>
  <meta charset="windows-1251">
  <title>Title</title>
</head>
