parseInt - JavaScript
=====================

Reads a whole number from a string.

Syntax:
  parseInt(string, radix)

Example:
var n = parseInt("42px", 10); // 42
