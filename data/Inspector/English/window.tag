window - JavaScript
===================

The browser window and its global functions.

Syntax:
  window.property
  window.method()

Members:
  alert(), clearInterval(), clearTimeout(), close(), confirm(), location, navigator, open(),
  print(), prompt(), scrollTo(), setInterval(), setTimeout(), status, innerHeight, innerWidth

Example:
window.setTimeout(function () { alert("5 seconds"); }, 5000);
