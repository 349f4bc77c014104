Boolean - JavaScript
====================

A logical value, true or false.

Syntax:
  new Boolean(value)

Members:
  toString(), valueOf()

Example:
var ok = Boolean(0); // false
