navigator - JavaScript
======================

Information about the browser.

Syntax:
  navigator.property

Members:
  language, onLine, userAgent, cookieEnabled

Example:
alert(navigator.userAgent);
