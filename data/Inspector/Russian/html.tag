<html> - Элемент HTML
=====================

Корневой элемент документа HTML; содержит head и body.

Синтаксис:
  <html>...</html>

Атрибуты:
  manifest - Описание на русском языке не подготовлено. По-английски: Specifies the URI of a
  resource manifest indicating resources that should be cached locally. See Using the
  application cache for details.
  version - Описание на русском языке не подготовлено. По-английски: Specifies the version of
  the HTML Document Type Definition that governs the current document. This attribute is not
  needed, because it is redundant with the version information in the document type declaration.
  xmlns - Описание на русском языке не подготовлено. По-английски: Specifies the XML Namespace
  of the document. Default value is `"http://www.w3.org/1999/xhtml"`. This is required in
  documents parsed with XML parsers, and optional in text/html documents.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<!DOCTYPE html>
<html lang="ru">
<head>
  <title>Title</title>
</head>
<body>
</body>
</html>
