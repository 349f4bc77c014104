document - JavaScript
=====================

The page loaded in the window and its elements.

Syntax:
  document.property
  document.method()

Members:
  body, cookie, forms, images, links, title, URL, createElement(), getElementById(),
  getElementsByTagName(), querySelector(), querySelectorAll(), write(), writeln()

Example:
document.getElementById("info").textContent = "Done";
