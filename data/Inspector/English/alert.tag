alert - JavaScript
==================

Shows a message box with an OK button.

Syntax:
  alert(message)

Example:
alert("Saved");
