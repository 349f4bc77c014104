String - JavaScript
===================

A sequence of characters.

Syntax:
  var s = "text";

Members:
  length, charAt(), charCodeAt(), endsWith(), includes(), indexOf(), lastIndexOf(), match(),
  padStart(), replace(), slice(), split(), startsWith(), substring(), toLowerCase(),
  toUpperCase(), trim()

Example:
var s = "Hello";
alert(s.toUpperCase()); // HELLO
