location - JavaScript
=====================

The address of the page in the window.

Syntax:
  location.property

Members:
  hash, host, href, pathname, protocol, search, assign(), reload(), replace()

Example:
location.href = "index.html";
