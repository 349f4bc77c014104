<header> - HTML element
=======================

The header element represents introductory content for its nearest ancestor sectioning content
or sectioning root element. A header typically contains a group of introductory or navigational
aids. When the nearest ancestor sectioning content or sectioning root element is the body
element, then it applies to the whole page.

Syntax:
  <header>...</header>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<header>Text</header>


header - PHP
============

Sends an HTTP header.

Syntax:
  header(string)

Members:
  setcookie(), session_start(), exit()

Example:
<?php header("Location: index.php"); exit; ?>
