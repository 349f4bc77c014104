<html> - HTML element
=====================

The html element represents the root of an HTML document.

Syntax:
  <html>...</html>

Attributes:
  manifest - Specifies the URI of a resource manifest indicating resources that should be cached
  locally. See Using the application cache for details.
  version - Specifies the version of the HTML Document Type Definition that governs the current
  document. This attribute is not needed, because it is redundant with the version information
  in the document type declaration.
  xmlns - Specifies the XML Namespace of the document. Default value is
  `"http://www.w3.org/1999/xhtml"`. This is required in documents parsed with XML parsers, and
  optional in text/html documents.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<!DOCTYPE html>
<html lang="ru">
<head>
  <title>Title</title>
</head>
<body>
</body>
</html>
